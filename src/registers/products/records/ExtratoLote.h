#pragma once
// The lot statement of a product in a company: its invoice items of a period with the lots
// each carried, one per line. ":0" company, ":1" product, ":2" and ":3" the first and last
// emission dates.
#include <QString>

QString SQLExtratoLote();
