/*
 * Builds the first page of the tab control and moves the codes in its edits into Pedido, the
 * shared order that the descriptions and checks read back. A header code arrives typed, through
 * the editingFinished handler set in montarCabecalho, or picked, through ListarCodigo; once
 * accepted, both paths run lerCabecalho and then mostrarDescricoes. A refused plan or charge type
 * is emptied in its edit and in Pedido together, so the two do not drift apart. ValidarCabecalho
 * checks the order as a whole and sends the user back to the field at fault.
 */
#include "counter/varejo/FormPVvarejo.h"

#include "counter/varejo/ControlesPVVarejo.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJEdit.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "sales/orders/VinculoLookupPedido.h"
#include "counter/varejo/ConsultaPVVarejo.h"
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QToolButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <tuple>

// The header tab of the cash-and-carry window ("Cabeçalho"): the codes of the representative,
// customer, charge type, plan and operation with their lists and descriptions, the checks of a
// plan or charge type typed, and the check of the whole header. The rules live in
// PedidoVarejo.h and ConsultaPVVarejo.h.

void TFormPVvarejo::montarCabecalho()
{
    auto *cab = new QWidget(PageControl1);
    auto *f = new QFormLayout(cab);
    EditRCA = EditVarejo(cab, "DBEdit1");
    EditCliente = EditVarejo(cab, "DBEdit4");
    EditCobranca = EditVarejo(cab, "DBEdit6");
    EditPlano = EditVarejo(cab, "DBEdit7");
    EditOperacao = EditVarejo(cab, "DBEdit8");
    EditApelido = EditVarejo(cab, "DBEdit3");
    EditRCADes = EditVarejo(cab, "EditRCADes", true);
    EditCliDes = EditVarejo(cab, "EditCliDes", true);
    EditCNPJCPFDes = EditVarejo(cab, "EditCNPJCPFDes", true);
    EditTCDes = EditVarejo(cab, "EditTCDes", true);
    EditCPDes = EditVarejo(cab, "EditCPDes", true);
    EditOPNFDes = EditVarejo(cab, "EditOPNFDes", true);
    // Each row is label, code edit, description edit and an optional extra edit, which only the
    // customer uses, for the document. The first tuple is spelled out, with its null cast to
    // QLineEdit *, because the type of the whole list is deduced from it.
    for (auto [rotulo, codigo, descricao, extra] :
         {std::tuple{"R.C.A.", EditRCA, EditRCADes, (QLineEdit *)nullptr}, {"Cliente", EditCliente, EditCliDes, EditCNPJCPFDes},
          {"Cob.", EditCobranca, EditTCDes, nullptr}, {"Plano Pag.", EditPlano, EditCPDes, nullptr}, {"Operação", EditOperacao, EditOPNFDes, nullptr}}) {
        auto *linha = new QHBoxLayout;
        codigo->setMaximumWidth(90);
        linha->addWidget(codigo);
        // the representative's list (chosen on a new order where the company lets it)
        if (codigo == EditRCA) {
            bbRCA = botaoListaPV(cab, "bbRCA");
            linha->addWidget(bbRCA);
            connect(bbRCA, &QToolButton::clicked, this, [this] { bbRCAClick(); });
        }
        // the customer's, charge type's, plan's and operation's list buttons
        const std::pair<QLineEdit *, const char *> botoes[] = {{EditCliente, "bbCli"}, {EditCobranca, "bbTC"}, {EditPlano, "bbPP"}, {EditOperacao, "bbOPNF"}};
        // EditRCA matches nothing here: its button was made above and stays out of BotoesLista, so
        // code that walks that list does not touch it.
        for (const auto &[edit, nome] : botoes)
            if (edit == codigo) {
                QToolButton *b = botaoListaPV(cab, nome);
                linha->addWidget(b);
                BotoesLista << b;
                connect(b, &QToolButton::clicked, this, [this, edit] { ListarCodigo(edit); });
            }
        linha->addWidget(descricao, 3);
        if (extra) linha->addWidget(extra, 1);
        f->addRow(QString::fromUtf8(rotulo), linha);
        codigo->installEventFilter(this);
        // a code typed shows its description at once
        connect(codigo, &QLineEdit::editingFinished, this, [this, codigo] {
            // editingFinished comes on Enter and on leaving the edit, even with the text
            // unchanged. The comparisons with Pedido below keep an unchanged code from being
            // checked again: with plan 3 in the order, leaving the edit at 3 skips ValidarPlano,
            // while 7 goes through it.
            if (!EmEdicao) return;
            // a new plan passes its checks first
            if (codigo == EditPlano && CodigoVarejo(EditPlano) != Pedido.plano && !ValidarPlano()) return;
            // a new charge type: the bank slip's minimum, then its commission
            if (codigo == EditCobranca && CodigoVarejo(EditCobranca) != Pedido.cobranca && !ValidarCobranca()) return;
            // Must be worked out before lerCabecalho, which brings the edits into Pedido;
            // afterwards the two codes would be equal and a new operation would go unnoticed.
            const bool novaOperacao = codigo == EditOperacao && CodigoVarejo(EditOperacao) != Pedido.operacao;
            lerCabecalho();
            if (novaOperacao) VerificarOperacaoUFVarejo(Pedido);
            mostrarDescricoes();
        });
    }
    f->addRow(QStringLiteral("Apelido"), EditApelido);
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    f->addRow(QStringLiteral("Observação para Nota Fiscal"), MemoObs);
    MemoCortes = new QPlainTextEdit(cab);
    MemoCortes->setObjectName(QStringLiteral("MemoCortes"));
    MemoCortes->setReadOnly(true);
    MemoCortes->setFont(QFont(QStringLiteral("Courier New")));
    MemoCortes->hide();
    // Added without a label, so the row shows nothing while the memo is hidden.
    f->addRow(MemoCortes);
    // Has to be the first page added: ListarCodigo, ValidarCabecalho and the items page count on
    // index 0 for the header and 1 for the items.
    PageControl1->addTab(cab, QStringLiteral("Cabeçalho"));
}

void TFormPVvarejo::mostrarDescricoes()
{
    // Reads Pedido, not the edits, so callers update Pedido first. EditCxDes is not created in
    // montarCabecalho and must exist before the first call.
    const TDescricoesVarejo d = DescricoesVarejo(Pedido);
    EditRCADes->setText(d.rca);
    EditCliDes->setText(d.cliente);
    EditCNPJCPFDes->setText(d.documento);
    EditTCDes->setText(d.cobranca);
    EditCPDes->setText(d.plano);
    EditOPNFDes->setText(d.operacao);
    EditCxDes->setText(d.caixa);
}

bool TFormPVvarejo::ValidarPlano()
{
    if (!EmEdicao) return false;
    // The customer may have been typed without reaching Pedido yet. It is loaded first because the
    // checks below take the customer from Pedido, not from the edit.
    if (Pedido.cliente != CodigoVarejo(EditCliente)) carregarCliente(CodigoVarejo(EditCliente));
    try {
        const int plano = CodigoVarejo(EditPlano);
        // a plan typed is one of the customer's book, as the list offers them (the fiscal-printer
        // window takes any plan the checks below accept)
        if (plano > 0 && Pedido.cliente > 0 && !Politica.cupomFiscal && !PlanoDoLivroVarejo(Pedido, Conf, plano))
            throw ErroPVVarejo(MensagemCodigoInexistente(QStringLiteral("Plano Pag.")), QStringLiteral("plano"));
        ValidarPlanoVarejo(Pedido, plano);
    } catch (const ErroPVVarejo &e) {
        // Zeroing Pedido.plano along with the edit makes the next code count as new. If the order
        // had plan 3 and 7 was refused, typing 3 again is checked too, since 3 differs from 0.
        EditPlano->clear();
        EditCPDes->clear();
        Pedido.plano = 0;
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        (e.campo() == QLatin1String("cliente") ? EditCliente : EditPlano)->setFocus();
        return false;
    }
    return true;
}

bool TFormPVvarejo::ValidarCobranca()
{
    if (!EmEdicao) return false;
    // After this Pedido.cobranca already holds the code being checked, which is why each refusal
    // below sets it back to 0.
    lerCabecalho();
    const int cobranca = CodigoVarejo(EditCobranca);
    // the charge types are the customer's
    if (cobranca > 0 && Pedido.cliente <= 0) {
        EditCobranca->clear();
        EditTCDes->clear();
        Pedido.cobranca = 0;
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        EditCliente->setFocus();
        return false;
    }
    try {
        // The minimum is only a notice and does not stop the code; refusal comes from
        // ValidarCobrancaVarejo, by exception.
        const QString minimo = AvisoCobrancaVarejo(Pedido, cobranca);
        if (!minimo.isEmpty()) MostrarMensagem(minimo, tmInformacao);
        ValidarCobrancaVarejo(Pedido, cobranca);
    } catch (const Excecao &e) {
        EditCobranca->clear();
        EditTCDes->clear();
        Pedido.cobranca = 0;
        MostrarMensagem(e.mensagem(), tmInformacao);
        EditCobranca->setFocus();
        return false;
    }
    return true;
}

bool TFormPVvarejo::ListarCodigo(QLineEdit *codigo)
{
    // The name paired with the edit selects the query in ListaCodigoVarejo. An edit missing from
    // this table leaves campo empty, and the method returns false without opening a list.
    const std::pair<QLineEdit *, const char *> campos[] = {{EditRCA, "rca"},     {EditCliente, "cliente"},   {EditCobranca, "cobranca"},
                                                           {EditPlano, "plano"}, {EditOperacao, "operacao"}, {EditCxCod, "caixa"}};
    const std::pair<QLineEdit *, QLineEdit *> descricoes[] = {{EditRCA, EditRCADes},     {EditCliente, EditCliDes},     {EditCobranca, EditTCDes},
                                                              {EditPlano, EditCPDes},    {EditOperacao, EditOPNFDes}, {EditCxCod, EditCxDes}};
    QString campo;
    QLineEdit *descricao = nullptr;
    for (const auto &[e, c] : campos)
        if (e == codigo) campo = QLatin1String(c);
    for (const auto &[e, d] : descricoes)
        if (e == codigo) descricao = d;
    // EditCxCod is the one code that can be listed while the order is not being edited.
    if (campo.isEmpty() || codigo->isReadOnly() || (!EmEdicao && codigo != EditCxCod)) return false;
    // the charge types and the plans are the customer's
    if ((campo == QLatin1String("cobranca") || campo == QLatin1String("plano")) && CodigoVarejo(EditCliente) <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente"), tmAdvertencia);
        codigo->clear();
        EditCliente->setFocus();
        return false;
    }
    // the fiscal-printer order lists consumers only
    TPedidoVarejo digitado = Pedido;
    // Set on a copy, so the list follows the customer now in the edit while Pedido stays as it was
    // if the user closes the list without choosing.
    digitado.cliente = CodigoVarejo(EditCliente);
    TListaCodigoVarejo lista = ListaCodigoVarejo(campo, digitado, Conf);
    if (Politica.cupomFiscal && campo == QLatin1String("cliente")) lista = {SQLListaCodigoVarejo(QStringLiteral("consumidor")), {}};
    if (campo == QLatin1String("cliente") && !Politica.cupomFiscal) {
        // the blocked customers in red
        if (!PesquisarCodigoDestacando(nullptr, {codigo}, {descricao}, lista.sql, true, true, QStringLiteral("clibloq"), QStringLiteral("S"), Qt::red, true,
                                       lista.parametros))
            return false;
    } else if (!PesquisarCodigo(nullptr, {codigo}, {descricao}, lista.sql, true, true, true, lista.parametros)) {
        return false;
    }
    // Text set by code does not emit editingFinished, so a plan picked from the list has to be
    // checked here. On refusal ValidarPlano has already cleared the edit and placed the focus.
    if (codigo == EditPlano && !ValidarPlano()) return false;
    // Only the caixa field is copied for this edit; the header is not read, as the order may not
    // be in edition.
    if (codigo == EditCxCod) {
        Pedido.caixa = CodigoVarejo(EditCxCod);
    } else {
        lerCabecalho();
    }
    // Writes the descriptions again from Pedido, over the one the list filled in.
    mostrarDescricoes();
    // an operation chosen that needs no state: with the header complete the items come next
    if (codigo == EditOperacao && !VerificarOperacaoUFVarejo(Pedido) && ValidarCabecalho()) {
        PageControl1->setCurrentIndex(1);
        // Needed even though changing page focuses the product code: currentChanged is not emitted
        // when the items page is already the current one.
        if (EditCodPro->isEnabled()) EditCodPro->setFocus();
    }
    return true;
}

bool TFormPVvarejo::bbRCAClick() { return ListarCodigo(EditRCA); }

bool TFormPVvarejo::ValidarCabecalho()
{
    // Brings in codes typed but not yet read, so the check sees what is on the screen.
    lerCabecalho();
    try {
        ValidarCabecalhoVarejo(Pedido, !Politica.cupomFiscal);
    } catch (const ErroPVVarejo &e) {
        // Ties the field named by the exception to its edit. A name not listed leaves foco null,
        // and the message is then shown with no edit to focus.
        const std::pair<const char *, QLineEdit *> focos[] = {{"rca", EditRCA},     {"cliente", EditCliente},   {"cobranca", EditCobranca},
                                                             {"programado", EditProgramado}, {"plano", EditPlano}, {"operacao", EditOperacao}};
        QWidget *foco = nullptr;
        for (const auto &[campo, edit] : focos)
            if (e.campo() == QLatin1String(campo)) foco = edit;
        // The header page comes forward before the error is shown, since this check can be called
        // while another page is in front.
        PageControl1->setCurrentIndex(0);
        MostrarErroVarejo(e, foco);
        return false;
    }
    return true;
}
