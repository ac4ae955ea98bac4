#pragma once
// Whether a loading may still be deleted: never once invoiced ("FT"); once mapped ("MP")
// only when the company allows it (conf.confexccarmap = "S").
bool CarregamentoExcluivel(int carregamento, int empresa);
