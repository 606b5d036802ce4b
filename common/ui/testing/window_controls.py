"""The accessible ids ("WINDOW/CONTROL") of the window controls the outside tests use, kept by
hand: each group comes from the program files named above it, which give the controls their ids.
The tool windows' up-downs are read from the program instead (`vnbtool windows`); the menu
commands come from product_ids, written from the programs' command tables."""


class btnforge:
    # btnforge/app/tool_windows/tool_window_tables.h (namespace twc) and tool_window_tables.cpp
    TEXT_CAPTION = "TextOptionsDlg/1001"
    TEXT_LABELS = "TextOptionsDlg/1165"
    TEXT_FACES = "TextOptionsDlg/1026"
    TEXT_CLOSE = "TextOptionsDlg/2"
    LIGHT_2_SWITCH = "LightingOptionsDlg/1026"
    TEXTURE_TABS = "TextureOptionsDlg/1170"
    TEXTURE_TILES = "TextureOptionsDlg/1026"      # its tiles are TEXTURE_TILES/1..10
    HUE_SHIFT = "QuickColorsDlg/1190"
    SATURATION_SHIFT = "QuickColorsDlg/1191"
    LIGHTNESS_SHIFT = "QuickColorsDlg/1192"
    TOOL_WINDOW_CLOSE = 2                         # every tool window's Close: "WINDOW/2"
    # btnforge/ui/dialogs/template_bar.h (kTabsId) and template_list_box.cpp
    TEMPLATE_TABS = "TemplateBar/1131"
    TEMPLATE_CELLS = "TemplateBar/1026"           # its thumbnails are TEMPLATE_CELLS/1..
    # btnforge/ui/dialogs/batch_export_dlg.cpp
    BATCH_NAMES = "BatchExportDlg/1026"
    BATCH_CANCEL = "BatchExportDlg/2"
    BATCH_EXPORT = "BatchExportDlg/1185"
    # btnforge/ui/dialogs/settings_sheet.cpp
    SETTINGS_CLOSE = "SettingsDlg/2"


class barsmith:
    # barsmith/ui/main_dlg.cpp, barsmith/ui/previews/flash_out.cpp
    BUTTON_LAYERS = "MainDlg/1000"
    PREVIEW = "MainDlg/1119"
    # barsmith/ui/tmp_dlg.cpp
    TEMPLATES = "TmpDlg/1101"
    CUSTOMIZE = "TmpDlg/1059"
    # barsmith/ui/export_dlg.cpp, barsmith/ui/previews/flash_wnd.cpp (the export's preview)
    EXPORT_SAVE = "ExportDlg/1108"
    EXPORT_SUMMARY = "ExportDlg/1113"
    EXPORT_PREVIEW = "ExportDlg/1002"
    EXPORT_FOLDER = "ExportDlg/1104"
    EXPORT_BROWSE = "ExportDlg/1056"
    # barsmith/ui/name_dlg_layout.cpp
    LAYER_NAME = "LayerName/1006"
    LAYER_NAME_OK = "LayerName/1"
