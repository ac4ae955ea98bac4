/*
 * Runs a price checker driven from a single edit: Enter searches the typed or scanned text and
 * three large read-only edits show the first match. FormShow puts the focus in the search edit,
 * FormKeyPress keeps the base form from acting on Enter there, and Pesquisar looks the text up
 * through ConsultarPrecoProduto, then empties the edit and takes the focus back for the next
 * search.
 */
#include "pricing/queries/FormConsultaPrecoProduto.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/session/Sessao.h"
#include "pricing/queries/ConsultasPreco.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Read-only and closed to focus by click or Tab, so a result edit can't take the keyboard from
// EditParametro. pontos is the font size in points.
QLineEdit *EditVerificadorPreco(QWidget *pai, const QString &nome, int pontos)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    QFont f = e->font();
    f.setPointSize(pontos);
    f.setBold(true);
    e->setFont(f);
    return e;
}
} // namespace

TFormConsultaPrecoProduto::TFormConsultaPrecoProduto(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConsultaPrecoProduto"));
    setWindowTitle(QStringLiteral("Consulta de Preço por Produto [v17.08.28.01]"));
    auto *v = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("CONSULTAR PREÇO DE PRODUTO"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    QFont ft = PanelTitulo->font();
    ft.setPointSize(18);
    ft.setBold(true);
    PanelTitulo->setFont(ft);
    v->addWidget(PanelTitulo);
    v->addWidget(new QLabel(QStringLiteral("Informe o Cód.Barras ou o Cód.Produto ou a Referência ou a Descrição:"), corpo()));
    EditParametro = new QLineEdit(corpo());
    EditParametro->setObjectName(QStringLiteral("EditParametro"));
    QFont fe = EditParametro->font();
    fe.setPointSize(20);
    EditParametro->setFont(fe);
    TCompCtrl::Create(EditParametro)->MaiusculasSemAcento();
    v->addWidget(EditParametro);
    auto *f = new QFormLayout;
    DBEditProDes = EditVerificadorPreco(corpo(), QStringLiteral("DBEditProDes"), 28);
    DBEditUveDes = EditVerificadorPreco(corpo(), QStringLiteral("DBEditUveDes"), 22);
    DBEditPreco = EditVerificadorPreco(corpo(), QStringLiteral("DBEditPreco"), 40);
    f->addRow(QStringLiteral("Produto:"), DBEditProDes);
    f->addRow(QStringLiteral("Embalagem:"), DBEditUveDes);
    f->addRow(QStringLiteral("Preço Unit.:"), DBEditPreco);
    v->addLayout(f);
    v->addStretch(1);
    connect(EditParametro, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    resize(900, 600);
}

void TFormConsultaPrecoProduto::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // Adding the flag to the current state keeps the other window states that are set.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The zero timer sets the focus once control is back in the event loop, after the show
    // handling. With EditParametro as its context, the call is dropped if the edit is destroyed
    // first.
    QTimer::singleShot(0, EditParametro, [e = EditParametro] { e->setFocus(Qt::OtherFocusReason); });
}

void TFormConsultaPrecoProduto::FormKeyPress(QObject *sender, QChar &tecla)
{
    // Enter in the search edit searches; it does not move on
    if (EditParametro->hasFocus() && tecla == QChar(Tecla::Enter)) {
        // The search itself comes from the edit's returnPressed signal; here the key is just
        // emptied and kept from the base handler.
        tecla = QChar();
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

void TFormConsultaPrecoProduto::Pesquisar()
{
    const QString texto = EditParametro->text().trimmed();
    // Cleared before the search, so empty text or a product that isn't found leaves no earlier
    // price on screen.
    DBEditProDes->clear();
    DBEditUveDes->clear();
    DBEditPreco->clear();
    if (!texto.isEmpty()) {
        const std::unique_ptr<TConsulta> consulta = ConsultarPrecoProduto(texto, EmpresaAtual);
        TConsulta &q = *consulta;
        if (q.vazia()) {
            MostrarMensagem(QStringLiteral("Produto não cadastrado."), tmAdvertencia);
        } else {
            q.primeiro();
            // A short description that is empty or all blanks gives way to the full one in prodes.
            DBEditProDes->setText(q.texto(QStringLiteral("prodesreduzida")).trimmed().isEmpty() ? q.texto(QStringLiteral("prodes"))
                                                                                               : q.texto(QStringLiteral("prodesreduzida")));
            DBEditUveDes->setText(q.texto(QStringLiteral("uvedes")));
            DBEditPreco->setText(QStringLiteral("R$ ") + FormatarNumero(QStringLiteral("#,##0.00"), q.decimal(QStringLiteral("vlunit"))));
        }
    }
    // ready for the next scan
    EditParametro->clear();
    // Asked for again because the warning box may have taken the focus.
    EditParametro->setFocus(Qt::OtherFocusReason);
}
