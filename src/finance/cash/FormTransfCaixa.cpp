/*
 * Collects the two sides of a transfer between cash boxes and hands them to TransferirEntreCaixas.
 * The window is either locked or editing, as m_editando tells: Novo opens it for typing, and a
 * successful Gravar or a confirmed Escape locks and clears it through DefinirEstado. Lookups fill
 * the descriptions, and the collection type decides whether the cheque fields are open. Gravar
 * returns whether the transfer was made, which FormClose needs when the window is closed in the
 * middle of typing.
 */
#include "finance/cash/FormTransfCaixa.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/ExcecaoTransferencia.h"
#include "finance/cash/TransferenciaCaixa.h"
#include "finance/titles/CadastroTitulos.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the statement for one account by its id or, with lista, the search by description. The
// tipo is spliced into the SQL text, so it must stay a constant of this code, as the "S" and "E"
// passed below are; what the user types goes in as :0.
QString sqlContaTransf(const char *tipo, bool lista)
{
    const QString t = QString::fromLatin1(tipo);
    if (!lista) return QStringLiteral("select conta_descricao from conta where conta_id=:0 and conta_status<>'I' and conta_tipo='") + t + u'\'';
    return QStringLiteral("select conta_id,conta_descricao,conta_codigo,gc_descricao from conta join grupo_conta on conta_gc_id=gc_id"
                          " where conta_descricao like :0 and conta_status<>'I' and conta_tipo='") +
           t + QStringLiteral("' order by conta_descricao");
}

} // namespace

TFormTransfCaixa::TFormTransfCaixa(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormTransfCaixa"));
    // The window deletes itself when it closes, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Transferência entre Caixas"));
    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("TRANSFERÊNCIA ENTRE CAIXAS"), corpo());
    tbNovo = new QPushButton(QStringLiteral("&Novo"), corpo());
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbGravar = new QPushButton(QStringLiteral("&Gravar"), corpo());
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    LigarBotaoAjuda(this);
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    topo->addWidget(titulo, 1);
    for (QPushButton *b : {tbNovo, tbGravar, tbAjuda, tbSair}) topo->addWidget(b);
    layout->addLayout(topo);

    // Both conciliation dates start from the database server's day, whatever this computer's clock
    // says.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    const auto edit = [this](const char *nome, bool leitura = false, int largura = 0) {
        return EditFiltro(QString::fromLatin1(nome), corpo(), leitura, largura);
    };
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    EditCxOrigem = edit("EditCxOrigem", false, 70);
    EditCxOrigemDes = edit("EditCxOrigemDes", true);
    EditContaDeb = edit("EditContaDeb", false, 70);
    EditContaDebDes = edit("EditContaDebDes", true);
    EditTC = edit("EditTC", false, 70);
    EditTCDes = edit("EditTCDes", true);
    DtConcDeb = DataFiltro(QStringLiteral("DtConcDeb"), corpo(), hoje);
    EditObsDeb = edit("EditObsDeb");
    EditNumCheque = edit("EditNumCheque");
    EditAgencia = edit("EditAgencia");
    EditCC = edit("EditCC");
    EditEmitente = edit("EditEmitente");
    EditCxDestino = edit("EditCxDestino", false, 70);
    EditCxDestinoDes = edit("EditCxDestinoDes", true);
    EditContaCred = edit("EditContaCred", false, 70);
    EditContaCredDes = edit("EditContaCredDes", true);
    DtConcCred = DataFiltro(QStringLiteral("DtConcCred"), corpo(), hoje);
    EditObsCred = edit("EditObsCred");
    EditValor = edit("EditValor", false, 140);
    // the list buttons are clicked, never reached by Tab
    const auto lista = [this](const char *nome) {
        QToolButton *b = BotaoListaCadastroTitulos(QString::fromLatin1(nome), corpo());
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    bbCxOrigem = lista("bbCxOrigem");
    bbContaDeb = lista("bbContaDeb");
    bbTC = lista("bbTC");
    bbCxDestino = lista("bbCxDestino");
    bbContaCred = lista("bbContaCred");

    auto *debito = new QGroupBox(QStringLiteral("Caixa Débito"), corpo());
    auto *gd = new QGridLayout(debito);
    gd->addWidget(rotulo("Do Caixa"), 0, 0);
    gd->addLayout(LinhaControles({EditCxOrigem, bbCxOrigem, EditCxOrigemDes}), 0, 1);
    gd->addWidget(rotulo("Conta Débito Transf."), 1, 0);
    gd->addLayout(LinhaControles({EditContaDeb, bbContaDeb, EditContaDebDes}), 1, 1);
    gd->addWidget(rotulo("Cobrança Transf"), 2, 0);
    gd->addLayout(LinhaControles({EditTC, bbTC, EditTCDes}), 2, 1);
    gd->addWidget(rotulo("Dt.Conc"), 3, 0);
    gd->addLayout(LinhaControles({DtConcDeb, rotulo("Observação"), EditObsDeb}), 3, 1);
    GroupCheque = new QGroupBox(QStringLiteral("Cheque"), debito);
    // Setting the layout makes its widgets children of GroupCheque, so disabling the group in
    // AtualizarCheque disables them too. The labels can therefore be created without a parent.
    GroupCheque->setLayout(LinhaControles({new QLabel(QStringLiteral("N.Cheque")), EditNumCheque, new QLabel(QStringLiteral("Agência")), EditAgencia,
                                           new QLabel(QStringLiteral("C.Corr")), EditCC, new QLabel(QStringLiteral("Emitente")), EditEmitente}));
    gd->addWidget(GroupCheque, 4, 0, 1, 2);
    layout->addWidget(debito);

    auto *credito = new QGroupBox(QStringLiteral("Caixa Crédito"), corpo());
    auto *gc = new QGridLayout(credito);
    gc->addWidget(rotulo("Para Caixa"), 0, 0);
    gc->addLayout(LinhaControles({EditCxDestino, bbCxDestino, EditCxDestinoDes}), 0, 1);
    gc->addWidget(rotulo("Conta Crédito Transferência"), 1, 0);
    gc->addLayout(LinhaControles({EditContaCred, bbContaCred, EditContaCredDes}), 1, 1);
    gc->addWidget(rotulo("Dt.Conc"), 2, 0);
    gc->addLayout(LinhaControles({DtConcCred, rotulo("Observação"), EditObsCred}), 2, 1);
    layout->addWidget(credito);
    layout->addLayout(LinhaControles({rotulo("Valor"), EditValor}));
    layout->addStretch(1);

    // the company's name is the issuer of a cheque drawn on the origin; the lists offer only
    // the active boxes, as every cash-box list does
    VincularLookupCodigo(EditCxOrigem, bbCxOrigem,
                         QStringLiteral("select cxdes,cxcheque+1 as cxcheque,cxag,cxcc,pardes as emitente from cx, par where cxcod=:0 and parcod=:1"),
                         QStringLiteral("select cxcod,cxdes,cxcheque+1 as cxcheque,cxag,cxcc,pardes as emitente from cx, par"
                                        " where cxdes like :0 and cxsta = 'A' and parcod=:1 order by cxdes"),
                         {EditCxOrigemDes, EditNumCheque, EditAgencia, EditCC, EditEmitente})
        ->ParametrosAdicionais = {EmpresaAtual};
    // the destination's list needs the origin first and leaves it out; its own click, taken
    // before the binder is made, so the binder leaves the button to it
    connect(bbCxDestino, &QToolButton::clicked, this, [this] { ListarCaixaDestino(); });
    VincularLookupCodigo(EditCxDestino, bbCxDestino, QStringLiteral("select cxdes from cx where cxcod = :0"),
                         QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 and cxsta = 'A' order by cxdes"), {EditCxDestinoDes});
    // The debit side takes accounts of conta_tipo S and the credit side those of E, so the two
    // lists never offer the same account.
    VincularLookupCodigo(EditContaDeb, bbContaDeb, sqlContaTransf("S", false), sqlContaTransf("S", true), {EditContaDebDes});
    VincularLookupCodigo(EditContaCred, bbContaCred, sqlContaTransf("E", false), sqlContaTransf("E", true), {EditContaCredDes});
    // Both statements ask for tctransf='S', so the code of a type not meant for transfers finds no
    // description even when typed by hand.
    VincularLookupCodigo(EditTC, bbTC, QStringLiteral("select tcdes from tc where tctransf='S' and tccod = :0"),
                         QStringLiteral("select tccod,tcdes from tc where tctransf='S' and tcdes like :0 order by tcdes"), {EditTCDes});
    // editingFinished comes only when the user leaves the box or presses Enter. The textChanged
    // below also fires when the program sets or clears the text, as Novo and DefinirEstado do.
    connect(EditTC, &QLineEdit::editingFinished, this, [this] { AtualizarCheque(); });
    connect(EditTC, &QLineEdit::textChanged, this, [this] { AtualizarCheque(); });
    // the default notes name the other box
    connect(EditCxDestino, &QLineEdit::editingFinished, this, [this] { PreencherObservacoes(); });

    // a transfer is always a new pair of movements: the insert right
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Incluir);
    // Novo queries the database and has no handler of its own, so it runs inside
    // ExecutarTratandoExcecao; Gravar catches its errors itself.
    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // The window opens locked. This has to follow the creation of the fields and buttons above,
    // since it goes through them.
    DefinirEstado(false);
    resize(760, 520);
}

// Switches between typing and locked. Going to locked also clears what was typed, so it must be
// called only after the transfer was made or given up.
void TFormTransfCaixa::DefinirEstado(bool editando)
{
    // Set before the boxes are cleared: clearing EditTC calls AtualizarCheque through textChanged,
    // and with m_editando already false that call does not query the database.
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    // Read-only instead of disabled, so the text in these boxes can still be selected and copied.
    for (QLineEdit *e : {EditCxOrigem, EditContaDeb, EditTC, EditObsDeb, EditCxDestino, EditContaCred, EditObsCred, EditValor}) e->setReadOnly(!editando);
    DtConcDeb->setEnabled(editando);
    DtConcCred->setEnabled(editando);
    for (QToolButton *b : {bbCxOrigem, bbContaDeb, bbTC, bbCxDestino, bbContaCred}) b->setEnabled(editando);
    if (!editando)
        for (QLineEdit *e : {EditCxOrigem, EditCxOrigemDes, EditContaDeb, EditContaDebDes, EditTC, EditTCDes, EditCxDestino, EditCxDestinoDes,
                             EditContaCred, EditContaCredDes, EditValor})
            e->clear();
    // Needed when editing starts too: nothing is cleared then, so no textChanged would bring the
    // cheque fields up to date.
    AtualizarCheque();
}

// Each note names the opposite box: from box 1 to box 3, the debit gets "Deb.Transf-Cx.Dest:3" and
// the credit "Cred.Transf-Cx.Orig:1". Only an empty note is filled, so text already there is kept,
// and a side whose opposite box is blank is skipped.
void TFormTransfCaixa::PreencherObservacoes()
{
    if (EditObsDeb->text().trimmed().isEmpty() && !EditCxDestino->text().trimmed().isEmpty())
        EditObsDeb->setText(QStringLiteral("Deb.Transf-Cx.Dest:") + EditCxDestino->text().trimmed());
    if (EditObsCred->text().trimmed().isEmpty() && !EditCxOrigem->text().trimmed().isEmpty())
        EditObsCred->setText(QStringLiteral("Cred.Transf-Cx.Orig:") + EditCxOrigem->text().trimmed());
}

// Opens the list of destination boxes without the origin, which therefore has to be known first.
// Without a valid origin the user is warned, the destination is cleared and the focus goes to the
// origin box.
void TFormTransfCaixa::ListarCaixaDestino()
{
    if (!m_editando) return;
    bool ok = false;
    const int origem = EditCxOrigem->text().trimmed().toInt(&ok);
    // An empty or non-numeric origin fails ok, while 0 and negative numbers fail the second test.
    if (!ok || origem <= 0) {
        MostrarMensagem(QStringLiteral("Informe de qual caixa saíra a transferência."), tmAdvertencia);
        EditCxDestino->clear();
        EditCxDestinoDes->clear();
        EditCxOrigem->setFocus();
        return;
    }
    // The search text is :0, so the origin is bound as :1. A choice from the list sets the
    // destination by program, which does not emit editingFinished, so the notes are filled here.
    if (PesquisarCodigo(nullptr, {EditCxDestino}, {EditCxDestinoDes},
                        QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 and cxsta = 'A' and cxcod <> :1 order by cxdes"), true, true, true,
                        QVariantList{origem}))
        PreencherObservacoes();
}

// Opens the cheque fields only while editing and with a collection type whose tctdoc is CH. It
// runs at every change of the type's text, so typing 12 tests type 1 first and then 12.
void TFormTransfCaixa::AtualizarCheque()
{
    const int tc = EditTC->text().trimmed().toInt();
    // The order of the tests matters: when the window is locked or the code is blank, which toInt
    // reads as 0, the query is not run.
    const bool cheque = m_editando && tc > 0 &&
                        ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tctdoc='CH' and tccod=:0 limit 1"), tc)) ==
                            QLatin1String("CH");
    for (QLineEdit *e : {EditNumCheque, EditAgencia, EditCC, EditEmitente}) e->setReadOnly(!cheque);
    GroupCheque->setEnabled(cheque);
}

void TFormTransfCaixa::Novo()
{
    // The right is tested here as well as on the button, so a direct call to this public step is
    // refused too.
    if (!exigirDireito(TDireito::Incluir)) return;
    // Read before the state changes: if the query raises, the window stays locked instead of half
    // prepared.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DefinirEstado(true);
    // The default is the transfer type of kind DH with the lowest code. If there is none, the type
    // stays blank for the user to choose.
    const auto tc = AbrirConsulta(QStringLiteral("select tccod,tcdes from tc where tctransf='S' and tctdoc='DH' order by tccod limit 1"));
    if (!tc->vazia()) {
        // Code and description come from the same row and are set together. Setting the code also
        // runs AtualizarCheque through textChanged.
        EditTC->setText(ValorTexto(tc->valor(0)));
        EditTCDes->setText(ValorTexto(tc->valor(1)));
    }
    DtConcDeb->setDate(hoje);
    DtConcCred->setDate(hoje);
    AtualizarCheque();
    EditCxOrigem->setFocus();
}

// Reads the fields without judging them: a blank or non-numeric code becomes 0, and the refusals
// come back to Gravar as ExcecaoTransferencia. The cheque data goes along even when its group is
// disabled, because the lookup of the origin box fills it whatever the type.
TDadosTransferencia TFormTransfCaixa::Dados() const
{
    TDadosTransferencia d;
    d.origem = EditCxOrigem->text().trimmed().toInt();
    d.destino = EditCxDestino->text().trimmed().toInt();
    d.contaDebito = EditContaDeb->text().trimmed().toInt();
    d.contaCredito = EditContaCred->text().trimmed().toInt();
    d.tipoCobranca = EditTC->text().trimmed().toInt();
    d.conciliacaoDebito = DtConcDeb->date();
    d.conciliacaoCredito = DtConcCred->date();
    d.obsDebito = EditObsDeb->text();
    d.obsCredito = EditObsCred->text();
    // An empty value is taken as zero here, so TextoParaValor is not given an empty text. Gravar
    // writes "0,00" beforehand, but this method does not depend on that.
    d.valor = EditValor->text().trimmed().isEmpty() ? Decimal(0) : TextoParaValor(EditValor->text());
    d.numeroCheque = EditNumCheque->text();
    d.agencia = EditAgencia->text();
    d.contaCorrente = EditCC->text();
    d.emitente = EditEmitente->text();
    return d;
}

// True means the transfer was made and the window is locked again. On every false the typed data
// stays, so the user can correct it and save once more.
bool TFormTransfCaixa::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_editando) return false;
    if (EditValor->text().trimmed().isEmpty()) EditValor->setText(QStringLiteral("0,00"));
    try {
        // Dados is called inside the try, so an exception raised while reading the value reaches
        // the handlers below just like one from the transfer itself.
        TransferirEntreCaixas(Dados());
    } catch (const ExcecaoTransferencia &e) {
        QWidget *foco = nullptr;
        // The exception tells which field was refused. There is no default case, so a compiler
        // that checks enum switches can point out a new CampoTransferencia value that has no case
        // here.
        switch (e.campo()) {
        case CampoTransferencia::Origem: foco = EditCxOrigem; break;
        case CampoTransferencia::DataDebito: foco = DtConcDeb; break;
        case CampoTransferencia::Destino: foco = EditCxDestino; break;
        case CampoTransferencia::DataCredito: foco = DtConcCred; break;
        case CampoTransferencia::ContaCredito: foco = EditContaCred; break;
        case CampoTransferencia::ContaDebito: foco = EditContaDeb; break;
        case CampoTransferencia::Valor: foco = EditValor; break;
        case CampoTransferencia::Cheque: foco = EditNumCheque; break;
        case CampoTransferencia::Nenhum: break;
        }
        // The focus is set before the message opens, so the user is back at the refused field once
        // it closes. Nenhum leaves foco null and the focus where it was.
        if (foco) foco->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    } catch (const std::exception &e) {
        // nothing was written: the transfer stays typed to be saved again
        TFormBase::MostrarExcecao(this, e);
        return false;
    }
    // Reached only when nothing was raised, since it discards the typed data.
    DefinirEstado(false);
    return true;
}

// While editing, Escape asks whether to give up the transfer and does not reach the base class; a
// yes clears and locks the fields but leaves the window open. Other keys, and Escape when locked,
// go to the base class.
void TFormTransfCaixa::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        // Zeroed before the question, so the key counts as used whether the answer is yes or no.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) DefinirEstado(false);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// A locked window closes at once through the base class. During editing PodeFecharComEdicao
// decides, and Gravar is handed to it with its result, so that a save that failed can be told from
// one that worked.
void TFormTransfCaixa::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando && !PodeFecharComEdicao([this] { return Gravar(); })) {
        // caNone cancels the close and the typed transfer stays on screen. The base class is not
        // called in this case.
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
