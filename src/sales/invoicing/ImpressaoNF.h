#pragma once
// Print ("I") and reprint ("R") of outgoing invoices on their forms, without a window: the
// checks of the typed selection, the bound conditions of its formulas, and one print per
// layout of the invoices selected, each on the printer chosen for that layout's form.
#include <QString>
#include <QVariantList>
#include <functional>

struct TSelecaoImpressaoNF {
    QString carregamento, pedido, numero, serie;   // formulas (normalised back here) and the series
    bool todas = false;                            // print mode: every unprinted invoice
    QString motivo;                                // reprint mode: the reason
};

class TServicoImpressaoNF {
public:
    // The printer for a form, asked with the message; "" when cancelled.
    std::function<QString(const QString &mensagem)> escolherImpressora;

    // 'I' or 'R'. False when refused (the message was shown) or nothing was printed; the
    // number of invoices printed goes to impressas.
    bool Imprimir(QChar modo, TSelecaoImpressaoNF &selecao, int *impressas = nullptr);
};

// The lists of the print window's formula edits ("like :0" on the code; the values bound after
// it): the company's invoiced loadings not yet dispatched or settled, the orders of the
// loadings not settled, and the company's outgoing invoices not cancelled and never printed
// (print) or printed before (reprint), number and series first.
struct TListaImpressaoNF {
    QString sql;
    QVariantList parametros;
};
TListaImpressaoNF ListaCarregamentosImpressaoNF(int empresa);
TListaImpressaoNF ListaPedidosImpressaoNF();
TListaImpressaoNF ListaNotasImpressaoNF(int empresa, bool reimpressao);
