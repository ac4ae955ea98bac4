/*
 * Runs a window that shows one product's stock figures and lets a single one, the pending
 * quantity, be changed. Leaving the code field loads the figures through SairProduto, which keeps
 * the loaded code in m_produto. Enter in the pending field goes through eventFilter to
 * acGravarPendente and on to GravarPendente, which writes for m_produto and not for the text in
 * EditPro. The product must therefore be loaded before a quantity can be saved.
 */
#include "stock/pending/FormAvarias.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/input/TratamentoTeclas.h"
#include "stock/pending/EstoquePendente.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *EditAvarias(QWidget *pai, const char *nome, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// Shows a decimal comma in place of the point, so 12.5 reads 12,5.
QString QtdeAvarias(const Decimal &d) { return d.paraTexto().replace(u'.', u','); }

} // namespace

TFormAvarias::TFormAvarias(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAvarias"));
    setWindowTitle(kTituloAvarias);
    auto *v = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbAjuda = new QToolButton(this);
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbAjuda->setText(QStringLiteral("A&juda"));
    tbSair = new QToolButton(this);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setText(QStringLiteral("&Sair"));
    barra->addWidget(tbAjuda);
    barra->addWidget(tbSair);
    barra->addStretch();
    v->addLayout(barra);
    auto *f = new QFormLayout;
    EditPro = EditAvarias(this, "EditPro", false);
    // Eight digits at most keep the code within an int: 99999999 is far below 2147483647, so
    // toInt() in SairProduto cannot overflow.
    EditPro->setMaxLength(8);
    EditPro->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), EditPro));
    EditProDes = EditAvarias(this, "EditProDes", true);
    EditMult = EditAvarias(this, "EditMult", true);
    EditQtde = EditAvarias(this, "EditQtde", true);
    EditQtdeRes = EditAvarias(this, "EditQtdeRes", true);
    EditQtdeBloq = EditAvarias(this, "EditQtdeBloq", true);
    EditQtdeDiverg = EditAvarias(this, "EditQtdeDiverg", true);
    EditQtdeDisp = EditAvarias(this, "EditQtdeDisp", true);
    EditQtdePend = EditAvarias(this, "EditQtdePend", false);
    // digits and comma only (a comma is refused when stored)
    EditQtdePend->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditQtdePend));
    auto *linhaPro = new QHBoxLayout;
    linhaPro->addWidget(EditPro);
    linhaPro->addWidget(EditProDes);
    f->addRow(QStringLiteral("Produto"), linhaPro);
    f->addRow(QStringLiteral("Mult"), EditMult);
    f->addRow(QStringLiteral("Qtde"), EditQtde);
    f->addRow(QStringLiteral("Qtde Reservada"), EditQtdeRes);
    f->addRow(QStringLiteral("Qtde Bloqueada"), EditQtdeBloq);
    f->addRow(QStringLiteral("Qtde Divergente"), EditQtdeDiverg);
    f->addRow(QStringLiteral("Qtde Disponível"), EditQtdeDisp);
    f->addRow(QStringLiteral("Qtde Pendente"), EditQtdePend);
    v->addLayout(f);
    EditPro->installEventFilter(this);
    EditQtdePend->installEventFilter(this);
    // Enter in this field saves, as eventFilter handles it, so it is declared as having its own
    // use of the key.
    DeclararEnterProprio(EditQtdePend);
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    declararSemGravacao(tbAjuda);
    // The save is an action without a button, so that the Alterar right can be attached to it by
    // protegerAcao; eventFilter triggers it.
    acGravarPendente = new QAction(this);
    acGravarPendente->setObjectName(QStringLiteral("acGravarPendente"));
    connect(acGravarPendente, &QAction::triggered, this, [this] { GravarPendente(); });
    protegerAcao(acGravarPendente, TDireito::Alterar);
}

// Leaves the description, EditMult and m_produto alone; SairProduto resets those itself.
void TFormAvarias::limparQuantidades()
{
    for (QLineEdit *e : {EditQtde, EditQtdeRes, EditQtdeBloq, EditQtdeDiverg, EditQtdeDisp, EditQtdePend}) e->clear();
}

// Clears everything before reading, so a failed or empty lookup cannot leave the figures of the
// former product beside a new code.
void TFormAvarias::SairProduto()
{
    const int produto = EditPro->text().toInt();
    limparQuantidades();
    EditProDes->clear();
    EditMult->clear();
    // Reset before the early returns: with 0 here GravarPendente does nothing, so no quantity can
    // go to a product that was not loaded. Empty text gives 0 from toInt() and ends at the next
    // line.
    m_produto = 0;
    if (produto <= 0) return;
    const TQuantidadesAvaria a = LerQuantidadesAvaria(EmpresaAtual, produto);
    if (!a.encontrado) {
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmAdvertencia);
        EditPro->clear();
        return;
    }
    // Set once the product is known to exist in the current company; from here on saving is
    // possible.
    m_produto = produto;
    EditProDes->setText(a.descricao);
    EditMult->setText(QtdeAvarias(a.mult));
    EditQtde->setText(QtdeAvarias(a.qtde));
    EditQtdeRes->setText(QtdeAvarias(a.reservada));
    EditQtdeBloq->setText(QtdeAvarias(a.bloqueada));
    EditQtdeDiverg->setText(QtdeAvarias(a.divergente));
    EditQtdeDisp->setText(QtdeAvarias(a.disponivel));
    EditQtdePend->setText(QtdeAvarias(a.pendente));
}

void TFormAvarias::GravarPendente()
{
    // The method is public and can be called without the action, so the right is checked here as
    // well.
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_produto <= 0) return;
    const QString texto = EditQtdePend->text().trimmed();
    // The validator stops a typed minus sign, but setText() is not validated, so a negative figure
    // loaded by SairProduto could still be in the field.
    if (texto.isEmpty() || texto.startsWith(u'-')) {
        MostrarMensagem(kMensagemQtdePendenteInvalida, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente atualizar a quantidade pendente?"), tmConfirmacao) != mrYes) return;
    // On refusal the typed quantity stays in the field to be corrected; the fields are cleared
    // only after a successful write.
    try {
        AlterarQuantidadePendente(EmpresaAtual, m_produto, texto, this);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    limparQuantidades();
    MostrarMensagem(QStringLiteral("Quantidade alterada."), tmInformacao);
    // Back to the code with its text selected, so the next product can be typed over it. Leaving
    // the field again reloads the figures, now with the new pending quantity.
    EditPro->setFocus();
    EditPro->selectAll();
}

bool TFormAvarias::eventFilter(QObject *objeto, QEvent *evento)
{
    // Handled on the key press and answered with true, so the blank does not reach the field.
    // SairProduto is called directly because the chosen code should show its figures without
    // waiting for the focus to leave.
    if (objeto == EditPro && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        // a blank opens the list of the company's products
        if (PesquisarCodigoSemFonte({EditPro}, {},
                                    QStringLiteral("select procod as Código, prodes as Descrição, proref as Referência from pro "
                                                   "join est on estprocod = procod where prodes like :0 and estempparcod = :1 order by prodes"),
                                    false, true, true, {EmpresaAtual}))
            SairProduto();
        return true;
    }
    // Entering the code field empties the quantities, and leaving it loads them again. Neither
    // branch returns true, so the line edit still receives its own focus events.
    if (objeto == EditPro && evento->type() == QEvent::FocusIn) {
        limparQuantidades();
    } else if (objeto == EditPro && evento->type() == QEvent::FocusOut) {
        SairProduto();
    } else if (objeto == EditQtdePend && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric keypad; both save.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            acGravarPendente->trigger();
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}
