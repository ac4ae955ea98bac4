/*
 * Converts a quantity typed in one packaging into the quantity of the production entry. The
 * constructor reads the packaging's multiplier once, Calcular applies it to the typed text, and
 * the caller takes quantidadeCalculada() after the dialog is accepted.
 */
#include "production/entry/window/FormNFEPCalc.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/CompCtrl.h"
#include "production/entry/EntradaProducao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The fields are created before the queries fill them, and the signals are connected last, when
// the multiplier is already settled.
TFormNFEPCalc::TFormNFEPCalc(int produto, int embalagemProduzida, QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormNFEPCalc"));
    setWindowTitle(QStringLiteral("Calcular Quantidade Produzida"));
    auto *g = new QGridLayout(this);
    const auto edit = [this](const char *nome, bool leitura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        return e;
    };
    EditEmbProduzida = edit("EditEmbProduzida", true);
    EditEmbEstoque = edit("EditEmbEstoque", true);
    EditQtdeInformada = edit("EditQtdeInformada", false);
    TCompCtrl::Create(EditQtdeInformada)->SomenteValorDecimal();
    EditQtdeCalculada = edit("EditQtdeCalculada", true);
    g->addWidget(new QLabel(QStringLiteral("Embalagem Produzida"), this), 0, 0);
    g->addWidget(EditEmbProduzida, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Embalagem de Estoque"), this), 1, 0);
    g->addWidget(EditEmbEstoque, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Qtde. Informada"), this), 2, 0);
    g->addWidget(EditQtdeInformada, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Qtde. Calculada"), this), 3, 0);
    g->addWidget(EditQtdeCalculada, 3, 1);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("bbOK"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("bbCancelar"));
    g->addWidget(ok, 4, 0);
    g->addWidget(cancelar, 4, 1);
    // Without a product or a packaging nothing is queried: both descriptions stay blank and the
    // multiplier keeps its initial 1.
    if (produto > 0 && embalagemProduzida > 0) {
        auto q = AbrirConsulta(QStringLiteral("select prodes,uvemult from vw_produto where procod =:0 and uvessegcod =:1"), {produto, embalagemProduzida});
        if (!q->eof()) {
            EditEmbProduzida->setText(q->texto(QStringLiteral("prodes")));
            m_mult = q->decimal(QStringLiteral("uvemult"));
        }
        // The stock packaging is the view's row whose own segment equals the product's; it is
        // shown for reference and does not enter the calculation.
        EditEmbEstoque->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from vw_produto where procod =:0 and prossegcod = uvessegcod"), produto)));
    }
    // The multiplier is a divisor, so a zero from the view is replaced by 1.
    if (m_mult.ehZero()) m_mult = Decimal(1);
    connect(EditQtdeInformada, &QLineEdit::editingFinished, this, &TFormNFEPCalc::Calcular);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Calculates again before accepting, so the result matches the text in the field at that
        // moment. Running it twice for the same text changes nothing.
        Calcular();
        accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// With a multiplier of 12, typing 30 gives 2,5. The field shows up to four decimals, while the
// caller reads m_calculada and not the text.
void TFormNFEPCalc::Calcular()
{
    m_calculada = EntradaProducao::CalcularQuantidade(EditQtdeInformada->text(), m_mult);
    EditQtdeCalculada->setText(FormatarNumero(QStringLiteral("#,##0.####"), m_calculada));
}
