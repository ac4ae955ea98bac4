/*
 * Shows a set of read-only product figures driven by one table, kFigurasUltimaEntrada. The
 * constructor walks the table to create the boxes and edits, and Mostrar walks it twice more,
 * first to build the select list and then to hand each returned value to its edit. Values are
 * matched to edits by position, so all the passes must keep the table's order. One extra column
 * after the figures carries the ICMS credit flag, which Mostrar passes to MarcarCreditoICMS.
 */
#include "registers/products/window/GrupoUltimasEntradas.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/session/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// One figure. The group is both the box title and the key that gathers figures into a box; the
// name is the edit's object name and its key in m_edits, so it must be unique. The expression may
// use only the aliases e (est) and p (pro) of the statement in Mostrar. Group and label are
// decoded as UTF-8 and may have accents; name and expression are decoded as Latin-1 and must stay
// plain ASCII.
struct FiguraUltimaEntrada {
    const char *grupo, *rotulo, *nome, *expressao;
};
// Each figure as text, computed by the server in one statement (":0" product, ":1" company).
const FiguraUltimaEntrada kFigurasUltimaEntrada[] = {
    {"Última Entrada", "Data", "EditDtUltEntr", "to_char(e.estdtultentr, 'DD/MM/YYYY')"},
    {"Última Entrada", "Quantidade", "EditQtdeUltEntr", "to_char(e.estqtdeultentr, 'FM999G999G990D00')"},
    {"Última Entrada", "Nota Fiscal", "EditNFUltEntr", "cast(e.estnfultentr as text)"},
    {"Última Entrada", "Vl.Aquisição", "EditVlNFUltEntr", "to_char(e.estvlnfultentr, 'FM999G999G990D0000')"},
    {"Última Entrada", "Fornecedor", "EditFornUltEntr", "cast(e.estforparcodultentr as text)"},
    {"Última Entrada", "Sub. Trib", "EditVlSTUltEntr", "to_char(e.estvlstultentr, 'FM999G999G990D0000')"},
    {"Última Entrada", "Outros", "EditVlOutrosUltEntr", "to_char(e.estvloutrosultentr, 'FM999G999G990D0000')"},
    {"Última Entrada", "IPI", "EditVlIPIUltEntr", "to_char(e.estvlipiultentr, 'FM999G999G990D0000')"},
    {"Última Entrada", "Custo Compra", "EditCustoCompra", "to_char(e.estcustocompra, 'FM999G999G990D0000')"},
    {"Última Entrada", "Frete", "EditVlFreteUltEntr", "to_char(e.estvlfreteultentr, 'FM999G999G990D0000')"},
    {"Última Entrada", "Vlr Desconto", "EditVlDescUltEntr", "to_char(e.estvldescultentr, 'FM999G999G990D0000')"},
    {"Última Entrada", "Outras Desp. Forn.", "EditVlOutrosFornUltEntr", "to_char(e.estvloutrosdespfornultentr, 'FM999G999G990D0000')"},
    {"Créd PIS/COFINS", "%", "EditPercCredPisCofins", "to_char(e.estperccredpiscofinsultentr, 'FM990D00')"},
    {"Créd PIS/COFINS", "Valor", "EditVlCredPisCofins", "to_char(e.estvlcredpiscofinsultentr, 'FM999G999G990D0000')"},
    {"Créd ICMS", "%", "EditPercCredICMS", "to_char(e.estperccredicmsultentr, 'FM990D00')"},
    {"Créd ICMS", "Valor", "EditVlCredICMS", "to_char(e.estvlcredicmsultentr, 'FM999G999G990D0000')"},
    {"Créd ICMS Benef", "%", "EditPercCredICMSBenef", "to_char(e.estperccredicmsefetultentr, 'FM990D00')"},
    {"Créd ICMS Benef", "Valor", "EditVlCredICMSBenef", "to_char(e.estvlcredicmsefetultentr, 'FM999G999G990D0000')"},
    {"Última Compra", "Data", "EditDtUltCompra", "to_char(e.estdtultcompra, 'DD/MM/YYYY')"},
    {"Última Compra", "Fornecedor", "EditFornUltCompra", "cast(e.estforparcodultcompra as text)"},
    {"Última Compra", "Quantidade", "EditQtdeUltCompra", "to_char(e.estqtdeultcompra, 'FM999G999G990D00')"},
    {"Dados de cadastro", "", "EditCadastro",
     "concat_ws(' ', to_char(p.procadhorario, 'DD/MM/YYYY HH24:MI'), (select pardes from par where parcod = p.procadusuparcod))"},
    {"Dados de alteração", "", "EditAlteracao",
     "concat_ws(' ', to_char(p.proalthorario, 'DD/MM/YYYY HH24:MI'), (select pardes from par where parcod = p.proaltusuparcod))"},
};

} // namespace

TGrupoUltimasEntradas::TGrupoUltimasEntradas(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("GrupoUltimasEntradas"));
    auto *l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    QMap<QString, QGridLayout *> grupos;
    int n = 0;
    for (const FiguraUltimaEntrada &f : kFigurasUltimaEntrada) {
        const QString titulo = QString::fromUtf8(f.grupo);
        // A box is created when its title first appears, so table order decides the order of the
        // boxes.
        QGridLayout *g = grupos.value(titulo);
        if (!g) {
            auto *caixa = new QGroupBox(titulo, this);
            g = new QGridLayout(caixa);
            grupos.insert(titulo, g);
            // the last entry on its own row, the smaller groups three a row below it
            if (titulo == QLatin1String("Última Entrada")) l->addWidget(caixa, 0, 0, 1, 3);
            else {
                // n counts only the smaller boxes. "Créd PIS/COFINS" (n = 0) goes to row 1, column
                // 0, and "Última Compra" (n = 3) to row 2, column 0.
                l->addWidget(caixa, 1 + n / 3, n % 3);
                ++n;
            }
        }
        auto *e = new QLineEdit(g->parentWidget());
        e->setObjectName(QString::fromLatin1(f.nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        m_edits.insert(e->objectName(), e);
        // Each figure adds two items, a label and an edit, so half the count is the figure's index
        // in its box. Six figures fit across, each with its label above the edit: "IPI" has index
        // 7 and lands in column 1, label in row 2 and edit in row 3.
        const int i = g->count() / 2;
        g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), g->parentWidget()), (i / 6) * 2, i % 6);
        g->addWidget(e, (i / 6) * 2 + 1, i % 6);
    }
}

void TGrupoUltimasEntradas::Mostrar(int procod)
{
    QStringList colunas;
    for (const FiguraUltimaEntrada &f : kFigurasUltimaEntrada) colunas << QString::fromLatin1(f.expressao);
    // Must stay last: after the figures are shown, the running index points at this column.
    colunas << QStringLiteral("e.estaprovcredicms");
    QVariantList valores;
    if (procod > 0) {
        // The left join keeps a product that has no est row in this company: its creation and
        // change data still appear, while the est figures come back null. The values follow the
        // placeholders: :0 is the company and :1 the product.
        const auto q = AbrirConsulta(QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
                                         QStringLiteral(" from pro p left join est e on e.estprocod = p.procod and e.estempparcod = :0 "
                                                        "where p.procod = :1"),
                                     {EmpresaAtual, procod});
        if (!q->eof())
            for (int i = 0; i < colunas.size(); ++i) valores << q->valor(i);
    }
    int i = 0;
    // With no product or no row, valores is empty and value() returns an invalid QVariant instead
    // of failing, so the same loop also clears the edits.
    for (const FiguraUltimaEntrada &f : kFigurasUltimaEntrada) m_edits.value(QString::fromLatin1(f.nome))->setText(ValorTexto(valores.value(i++)));
    MarcarCreditoICMS(ValorTexto(valores.value(i)) == QLatin1String("S"));
}

void TGrupoUltimasEntradas::MarcarCreditoICMS(bool aproveita)
{
    // the entry ICMS credit counts in the cost only when the product uses it: tinted then, grey otherwise
    for (const char *nome : {"EditPercCredICMS", "EditVlCredICMS"}) {
        // Both names must exist in the table, because the pointer is used without a check.
        QLineEdit *e = m_edits.value(QString::fromLatin1(nome));
        e->setEnabled(aproveita);
        QPalette cores = e->palette();
        // Sets Base for every colour group. The grey is read from the Button role, which the tint
        // never changes, so switching back and forth gives the same two colours.
        cores.setColor(QPalette::Base, aproveita ? CorInfoBk : cores.color(QPalette::Disabled, QPalette::Button));
        e->setPalette(cores);
    }
}
