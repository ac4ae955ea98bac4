#pragma once
// Check of the NCM codes of the products of the orders about to be invoiced.
#include <QString>
#include <QVariantList>

class QPlainTextEdit;

// Runs only when the company asks for it (conf_valida_pv_nfe = "S"). The filter is a
// condition written by the calling code, starting with " and ", over the columns of pv,
// pvi, pro and uve; its values are parameters ":1", ":2" ... given in the list (":0" is
// the company). Every product whose NCM is not exactly eight digits gives two lines:
// "Produto: <code> - <description>" and "Erro código NCM: <ncm>". With a memo the lines go
// into it and the answer is "erro"; without, the answer holds them, each after "\r\n".
// An empty answer means every product is valid.
QString ValidarNCMPedidos(const QString &filtroPedidos, const QVariantList &valoresFiltro = {},
                          QPlainTextEdit *memo = nullptr);

// An NCM is valid when it has exactly eight characters, all digits.
bool NCMValido(const QString &ncm);
