# The floors of src/: every folder with the folders it may include from. A folder may use only
# folders listed before it, so the graph cannot have a cycle; scripts/check_floors.cmake checks
# every include against this table at build time, and each folder is a library that links only
# the ones it uses.
set(VORLINT_FOLDERS
  # floor 1, base: image and colour, geometry, checked arithmetic, random source, run state, ticks
  base
  # floor 2, ports: what the core needs of the OS; the window model and its view
  ports window
  # floor 3, subsystems
  vision board input settings extras
  # floor 4, the tick
  tracking shell
  # floor 5, programs and adapters; the practice game shares nothing with the player but the
  # Win32 helper layer; lcms is the colour library's adapter for the native builds
  native lcms winkit practice sim win32)

set(VORLINT_USES_base)
set(VORLINT_USES_ports base)
set(VORLINT_USES_window base)
set(VORLINT_USES_vision base)
set(VORLINT_USES_board base vision)
set(VORLINT_USES_input base ports)
set(VORLINT_USES_settings base ports window)
set(VORLINT_USES_extras base ports window input)
set(VORLINT_USES_tracking base ports window vision board input settings)
set(VORLINT_USES_shell base ports window input settings extras tracking)
set(VORLINT_USES_practice winkit)
set(VORLINT_USES_native base ports)
set(VORLINT_USES_lcms base ports)
set(VORLINT_USES_winkit)
set(VORLINT_USES_sim base ports window settings shell practice lcms)
set(VORLINT_USES_win32 base ports window shell winkit)
