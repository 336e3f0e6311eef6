// libxlsxwriter, opened when the first workbook is written. The library and
// what it brings (zip, OpenSSL's crypto, the OpenMP runtime) cost every process
// about 2.5 ms to load and bind at its start, though most runs write no
// workbook, so nothing links it: the workbook writer calls it through this
// table of its functions.
#pragma once

#include <QString>

#include <xlsxwriter.h>

namespace tallow {

struct LibXlsx
{
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::lxw_strerror) lxw_strerror;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_set_properties) workbook_set_properties;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_set_column_opt) worksheet_set_column_opt;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
};

// The table, loading libxlsxwriter.so.4 on the first call; nullptr (and the
// reason in *error) when it cannot be loaded or lacks a function.
const LibXlsx *libXlsx(QString *error);

} // namespace tallow
