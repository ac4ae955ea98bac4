/*
 * Window that takes a count read by read: leaving the barcode edit looks the product up, and Enter
 * in the quantity edit stores the read and returns to the barcode. m_contagem is the open count, 0
 * for none, and decides which button shows and whether the two edits accept input. m_produto and
 * m_embalagem hold the last product found and must be set before a read is stored. The event
 * filter drives the reads, while the buttons and the closing of the window start and end the
 * count.
 */
#include "stock/collector/FormHoneyWell.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/input/TratamentoTeclas.h"
#include "stock/collector/ContagemColetor.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Also serves as a marker: ConfirmarQuantidade compares the product edit's text with it to refuse
// a read.
const QString kNaoLocalizado = QStringLiteral("PRODUTO NAO LOCALIZADO");

QLineEdit *campoColetor(QWidget *pai, const char *nome, bool somenteLeitura = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

} // namespace

TFormHoneyWell::TFormHoneyWell(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormHoneyWell"));
    setWindowTitle(QStringLiteral("HoneyWell - [v15.01.19.01]"));
    auto *v = new QVBoxLayout(corpo());
    auto *f = new QFormLayout;
    EditCodBarra = campoColetor(this, "EditCodBarra", false);
    EditQtde = campoColetor(this, "EditQtde", false);
    EditProduto = campoColetor(this, "EditProduto");
    EditContinuacao = campoColetor(this, "EditContinuacao");
    EditEmbalagem = campoColetor(this, "EditEmbalagem");
    EditUn = campoColetor(this, "EditUn");
    EditMult = campoColetor(this, "EditMult");
    f->addRow(QStringLiteral("Cód.Barra"), EditCodBarra);
    f->addRow(QStringLiteral("Qtde"), EditQtde);
    f->addRow(QStringLiteral("Produto"), EditProduto);
    f->addRow(QString(), EditContinuacao);
    f->addRow(QStringLiteral("Embalgem"), EditEmbalagem);
    f->addRow(QStringLiteral("Un"), EditUn);
    f->addRow(QStringLiteral("Mult"), EditMult);
    v->addLayout(f);
    auto *h = new QHBoxLayout;
    LabelNumero = new QLabel(this);
    LabelItens = new QLabel(this);
    h->addWidget(LabelNumero);
    h->addWidget(LabelItens);
    btIniciar = new QToolButton(this);
    btIniciar->setObjectName(QStringLiteral("btIniciar"));
    btIniciar->setText(QStringLiteral("&Iniciar"));
    btFinalizar = new QToolButton(this);
    btFinalizar->setObjectName(QStringLiteral("btFinalizar"));
    btFinalizar->setText(QStringLiteral("&Finalizar"));
    h->addWidget(btIniciar);
    h->addWidget(btFinalizar);
    v->addLayout(h);
    EditCodBarra->installEventFilter(this);
    EditQtde->installEventFilter(this);
    // Enter in this edit belongs to the window: eventFilter turns it into ConfirmarQuantidade.
    DeclararEnterProprio(EditQtde);
    // textChanged also fires on clear(), so the warning colours go both when the user empties the
    // edit and when the code does.
    connect(EditCodBarra, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty()) coresNaoLocalizado(false);
    });
    connect(btIniciar, &QToolButton::clicked, this, [this] { IniciarClick(); });
    connect(btFinalizar, &QToolButton::clicked, this, [this] { FinalizarClick(); });
    // starting a count inserts it; finishing alters it
    protegerAcao(btIniciar, TDireito::Incluir);
    protegerAcao(btFinalizar, TDireito::Alterar);
    // A count left open by this user is taken up again here; without one the number is 0 and the
    // window waits for btIniciar.
    const TContagemColetor aberta = LerContagemColetorAberta(ParceiroUsuarioLogado);
    mostrarContagem(aberta.numero, aberta.itens);
}

// Keeps the count's state and the widgets in step, so a change of count goes through here. With 37
// and 4 the labels read "Nº: 37" and "Nº Itens: 4" and btFinalizar shows; with 0 the labels are
// blank, the edits are disabled and btIniciar shows.
void TFormHoneyWell::mostrarContagem(int numero, int itens)
{
    m_contagem = numero;
    m_itens = itens;
    LabelNumero->setText(numero > 0 ? QStringLiteral("Nº: ") + QString::number(numero) : QString());
    LabelItens->setText(numero > 0 ? QStringLiteral("Nº Itens: ") + QString::number(itens) : QString());
    btIniciar->setVisible(numero == 0);
    btFinalizar->setVisible(numero > 0);
    EditCodBarra->setEnabled(numero > 0);
    EditQtde->setEnabled(numero > 0);
}

// Zeroing the codes makes ConfirmarQuantidade refuse a read until another lookup succeeds. The
// barcode and quantity edits are left alone.
void TFormHoneyWell::limparProduto()
{
    m_produto = 0;
    m_embalagem = 0;
    for (QLineEdit *e : {EditProduto, EditContinuacao, EditEmbalagem, EditUn, EditMult}) e->clear();
}

void TFormHoneyWell::coresNaoLocalizado(bool naoLocalizado)
{
    const QString estilo = naoLocalizado ? QStringLiteral("background-color: maroon; color: white;") : QString();
    EditProduto->setStyleSheet(estilo);
    EditContinuacao->setStyleSheet(estilo);
}

void TFormHoneyWell::IniciarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    try {
        // If the insert throws, mostrarContagem is not reached and the window stays without a
        // count. On success it enables the edits, which must come before setFocus below, since a
        // disabled widget cannot take the focus.
        mostrarContagem(IniciarContagemColetor(EmpresaAtual, ParceiroUsuarioLogado, this), 0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    EditCodBarra->clear();
    EditQtde->clear();
    limparProduto();
    EditCodBarra->setFocus();
}

void TFormHoneyWell::SairCodigoBarras()
{
    const QString codigo = EditCodBarra->text();
    if (codigo.isEmpty()) return;
    // The previous product is dropped before the lookup, so a barcode that is not found cannot be
    // stored under the product read before it.
    limparProduto();
    const auto p = LerProdutoColetor(codigo);
    if (!p) {
        EditProduto->setText(kNaoLocalizado);
        EditContinuacao->setText(QStringLiteral("CONTAGEM NAO PERMITIDA"));
        coresNaoLocalizado(true);
        EditCodBarra->selectAll();
        return;
    }
    coresNaoLocalizado(false);
    m_produto = p->produto;
    m_embalagem = p->embalagemCodigo;
    EditProduto->setText(p->descricao);
    EditContinuacao->setText(p->continuacao);
    EditEmbalagem->setText(p->embalagem);
    EditUn->setText(p->unidade);
    EditMult->setText(p->multiplicador);
}

void TFormHoneyWell::ConfirmarQuantidade()
{
    // A read needs a barcode, an open count and a product found; otherwise Enter does nothing and
    // shows no message.
    if (EditCodBarra->text().isEmpty() || EditProduto->text() == kNaoLocalizado || m_contagem <= 0 || m_produto <= 0) return;
    if (!exigirDireito(TDireito::Incluir)) return;
    // codigoBarras stays empty in p because the barcode goes to GravarLeituraColetor as its own
    // argument.
    TProdutoColetor p;
    p.produto = m_produto;
    p.embalagemCodigo = m_embalagem;
    p.embalagem = EditEmbalagem->text();
    p.unidade = EditUn->text();
    p.multiplicador = EditMult->text();
    try {
        GravarLeituraColetor(m_contagem, EditCodBarra->text(), p, EditQtde->text(), this);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The edits keep their contents after a failure, so Enter can try the same read again.
        return;
    }
    // The item total is raised here without reading the database again.
    mostrarContagem(m_contagem, m_itens + 1);
    EditCodBarra->clear();
    // An empty quantity lets the next entry into this edit propose 1 again.
    EditQtde->clear();
    limparProduto();
    EditCodBarra->setFocus();
}

// Answers whether the window may go on without an open count: false when the right is missing, the
// user declines or the database fails. closeEvent passes saindo as true because it has already
// asked the first question.
bool TFormHoneyWell::FinalizarClick(bool saindo)
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_contagem <= 0) return true;
    if (!saindo && MostrarMensagem(QStringLiteral("Deseja finalizar contagem?"), tmConfirmacao) != mrYes) return false;
    try {
        if (FinalizarContagemColetor(m_contagem, this)) {
            MostrarMensagem(QStringLiteral("Contagem finalizada com sucesso."), tmInformacao);
        } else {
            // Reached when the count has no lines: it can then only be cancelled or kept open.
            if (MostrarMensagem(QStringLiteral("Contagem não pode ser finalizada sem itens. Deseja CANCELAR contagem?"), tmConfirmacao) != mrYes) {
                EditCodBarra->setFocus();
                return false;
            }
            CancelarContagemColetor(m_contagem, this);
            MostrarMensagem(QStringLiteral("Contagem cancelada com sucesso."), tmInformacao);
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Runs after a finish and after a cancel alike, bringing back the state in which a new count
    // can start.
    mostrarContagem(0, 0);
    return true;
}

bool TFormHoneyWell::eventFilter(QObject *objeto, QEvent *evento)
{
    // The event is not consumed, so the edit still handles its own loss of focus.
    if (objeto == EditCodBarra && evento->type() == QEvent::FocusOut) SairCodigoBarras();
    // Only an empty quantity gets the proposed 1, so a number already typed survives leaving the
    // edit and coming back. The 1 is selected so that typing can replace it.
    if (objeto == EditQtde && evento->type() == QEvent::FocusIn && EditQtde->text().isEmpty()) {
        EditQtde->setText(QStringLiteral("1"));
        EditQtde->selectAll();
    }
    if (objeto == EditQtde && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ConfirmarQuantidade();
            // Consumed here, so neither the edit nor the base class sees this Enter.
            return true;
        }
        const QString t = k->text();
        // Keys without text, such as the arrows, pass, as do digits, the comma and Backspace; a
        // letter or a minus sign is swallowed.
        const bool permitida = k->key() == Qt::Key_Backspace || t.isEmpty() || t == QLatin1String(",") || (t.size() == 1 && t[0].isDigit());
        if (!permitida) return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormHoneyWell::closeEvent(QCloseEvent *evento)
{
    // The order of the conditions matters: FinalizarClick runs only after a yes, and the window
    // stays open only if it then answers false. After a no the window closes with the count still
    // open, and the constructor finds it next time.
    if (m_contagem > 0 && MostrarMensagem(QStringLiteral("Deseja finalizar contagem antes de sair?"), tmConfirmacao) == mrYes &&
        !FinalizarClick(true)) {
        evento->ignore();
        return;
    }
    TFormBase::closeEvent(evento);
}
