/*
 * Builds the quantity discount window and joins its widgets to the policy and tier datasets of DM.
 * The constructor lays out the widgets and installs the handlers; FormCreate then binds the tier
 * grid, which needs DM. EstadoCRUD1 calls back on a change of state or record, and mudouRegistro
 * and atualizarBotoes bring captions, marks and enabled state into line. The two dates are not
 * bound: mudouRegistro copies them out of the dataset and tbGravarClick copies them back before
 * Salvar. A typed tier passes through VerificarIntervaloExistente and IncluirIntervalo before it
 * reaches DM.
 */
#include "pricing/promotions/FormDescQtde.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/Descricoes.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "pricing/registers/Marcacao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One row with seven descriptions, in the same order as the widgets returned by descricoes(); a
// change in one list must be made in the other. The subselects give null for a condition left
// empty, where an inner join would lose the whole row.
const QString kDescricoesDescQtde = QStringLiteral(
    "select (select prodes from pro where procod = d.dqprocod), (select uvedes from uve where uvecod = d.dquvecod), "
    "(select pardes from par where parcod = d.dqempparcod), (select plpgdes from plpg where plpgcod = d.dqplpgcod), "
    "(select locdes from loc where loccod = d.dqloccod), (select lpdes from lp where lpcod = d.dqlpcod), "
    "(select pracdes from prac where praccod = d.dqpraccod) from descqtde d where d.dqcod = :0");

// A width of zero or less leaves the edit free to grow with its layout.
QLineEdit *editDescQtde(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

// Puts the button just before tbSair, or at the end of the bar when tbSair is not there. Because
// the place is looked up again on each call, buttons appear in the order of the calls: first
// tbAtivarDesativar, then tbDuplicar.
QToolButton *botaoDescQtde(QToolBar *barra, QWidget *janela, const char *nome, const char *legenda)
{
    auto *b = new QToolButton(janela);
    b->setObjectName(QString::fromLatin1(nome));
    // Captions are read as UTF-8 so that accented letters survive; object names are plain ASCII.
    b->setText(QString::fromUtf8(legenda));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction *antes = nullptr;
    for (QAction *a : barra->actions())
        if (barra->widgetForAction(a) == BotaoBarra(janela, QStringLiteral("tbSair"))) antes = a;
    if (antes) barra->insertWidget(antes, b);
    else barra->addWidget(b);
    return b;
}

} // namespace

// No statement here uses DM directly. The lambdas that do use it run later, on user action or on a
// callback, so anything that needs DM at once belongs in FormCreate.
TFormDescQtde::TFormDescQtde(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formdescqtde"), pai)
{
    setObjectName(QStringLiteral("FormDescQtde"));
    setWindowTitle(QStringLiteral("Política de Desconto por Quantidade"));
    definirTitulo(QStringLiteral("POLÍTICA DE DESCONTO POR QUANTIDADE"));

    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("dqdescricao"), 254);
    DTPini = new QDateEdit(Painel);
    DTPini->setObjectName(QStringLiteral("DTPini"));
    DTPfim = new QDateEdit(Painel);
    DTPfim->setObjectName(QStringLiteral("DTPfim"));
    for (QDateEdit *d : {DTPini, DTPfim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    Painel->adicionarLinha(QStringLiteral("Vigência"), {new QLabel(QStringLiteral("Dt. Ini"), Painel), DTPini,
                                                        new QLabel(QStringLiteral("Dt. Fim"), Painel), DTPfim});
    RadioAtivo = new QRadioButton(QStringLiteral("Ativo"), Painel);
    RadioAtivo->setObjectName(QStringLiteral("RadioAtivo"));
    RadioInativo = new QRadioButton(QStringLiteral("Inativo"), Painel);
    RadioInativo->setObjectName(QStringLiteral("RadioInativo"));
    // Radio buttons under one parent exclude one another by default. The two groups keep status
    // and type apart; without them, marking Ativo would unmark Automático.
    auto *grupoStatus = new QButtonGroup(this);
    grupoStatus->addButton(RadioAtivo);
    grupoStatus->addButton(RadioInativo);
    RadioAutomatico = new QRadioButton(QStringLiteral("Automático"), Painel);
    RadioAutomatico->setObjectName(QStringLiteral("RadioAutomatico"));
    RadioAutomatico->setChecked(true);
    auto *grupoTipo = new QButtonGroup(this);
    grupoTipo->addButton(RadioAutomatico);
    Painel->adicionarLinha(QStringLiteral("Status"), {RadioAtivo, RadioInativo});
    Painel->adicionarLinha(QStringLiteral("Tipo"), {RadioAutomatico});
    DBCheckFV = CriarMarcacao(Painel, QStringLiteral("DBCheckFV"), QStringLiteral("Disponível para Força de Vendas (Palm)"), QStringLiteral("dqfv"));
    Painel->adicionarLinha(QString(), {DBCheckFV});
    // clicked comes from the user and not from setChecked, so mudouRegistro can mark the buttons
    // without writing dqsta back into the record. Outside editing the click changes no field.
    connect(RadioAtivo, &QRadioButton::clicked, this, [this] {
        TDataSet *ds = dataSet();
        if (ds && ds->editando()) ds->campo(QStringLiteral("dqsta")).definirValor(QStringLiteral("A"));
    });
    connect(RadioInativo, &QRadioButton::clicked, this, [this] {
        TDataSet *ds = dataSet();
        if (ds && ds->editando()) ds->campo(QStringLiteral("dqsta")).definirValor(QStringLiteral("I"));
    });

    // In these five code fields, :0 is the typed code in sqlDescricao and the name pattern in
    // sqlLista. The company has its name in par, hence the join with emp, which also keeps out
    // parties that are not companies.
    Empresa = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditEmpCod"), QStringLiteral("Empresa"), QStringLiteral("dqempparcod"), 9,
                                   {.botao = "bbEmp",
                                    .dica = "Listagem de Empresas",
                                    .descricoes = {"EditEmpDes"},
                                    .sqlDescricao = "select pardes as Descrição from emp join par on parcod = empparcod where (empparcod = :0)",
                                    .sqlLista = "select empparcod as Código,pardes as Descrição from emp join par on parcod = empparcod "
                                                "where (Cast(pardes as varchar(254)) like :0) order by Descrição"});
    Localidade = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditLocCod"), QStringLiteral("Localidade"), QStringLiteral("dqloccod"), 9,
                                      {.botao = "bbLoc",
                                       .dica = "Listagem de Localidades",
                                       .descricoes = {"EditLocDes"},
                                       .sqlDescricao = "select locdes as descricao from loc where loccod = :0",
                                       .sqlLista = "select loccod, locdes as descricao from loc where locdes like :0 order by locdes"});
    Plano = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditPPCod"), QStringLiteral("Plano Pagto."), QStringLiteral("dqplpgcod"), 9,
                                 {.botao = "bbPP",
                                  .dica = "Listagem de Planos de Pagamento",
                                  .descricoes = {"EditPPDes"},
                                  .sqlDescricao = "select plpgdes as descricao from plpg where plpgcod = :0",
                                  .sqlLista = "select plpgcod, plpgdes as descricao from plpg where plpgdes like :0 order by plpgdes"});
    Praca = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditPracCod"), QStringLiteral("Praça"), QStringLiteral("dqpraccod"), 9,
                                 {.botao = "bbPrac",
                                  .dica = "Listagem de Praças",
                                  .descricoes = {"EditPracDes"},
                                  .sqlDescricao = "select pracdes as descricao from prac where praccod = :0",
                                  .sqlLista = "select praccod, pracdes as descricao from prac where pracdes like :0 order by pracdes"});
    Livro = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditLPCod"), QStringLiteral("Livro de Preço"), QStringLiteral("dqlpcod"), 9,
                                 {.botao = "bbLP",
                                  .dica = "Listagem de Livros de Preço",
                                  .descricoes = {"EditLPDes"},
                                  .sqlDescricao = "select lpdes as descricao from lp where lpcod = :0",
                                  .sqlLista = "select lpcod, lpdes as descricao from lp where lpdes like :0 order by lpdes"});

    // The product field is put together by hand because one choice fills two columns, dqprocod and
    // dquvecod. LocalizarProdutoEmbalagem does that work for both the edit and the button.
    bbPro = Painel->criarBotaoLista(QStringLiteral("bbPro"), QStringLiteral("Listagem de Produtos"));
    DBEditEmb = editDescQtde(Painel, "DBEditEmb", 80);
    // The packaging cannot be typed: it follows from the product, so it is read-only and out of
    // the tab order.
    DBEditEmb->setReadOnly(true);
    DBEditEmb->setFocusPolicy(Qt::NoFocus);
    Painel->vincular(DBEditEmb, QStringLiteral("dquvecod"));
    EditProDes = Painel->criarDescricao(QStringLiteral("EditProDes"));
    EditEmbDes = Painel->criarDescricao(QStringLiteral("EditEmbDes"));
    DBEditProcod = Painel->adicionarCampo(QStringLiteral("DBEditProcod"), QStringLiteral("Produto"), QStringLiteral("dqprocod"), 9,
                                          {bbPro, DBEditEmb, EditProDes, EditEmbDes});
    TCompCtrl::Create(DBEditProcod)->SomenteNumeros();
    DBEdit2 = Painel->adicionarCampo(QStringLiteral("DBEdit2"), QStringLiteral("Prazo Médio"), QStringLiteral("dqatepzmedio"), 9);
    // Characters below 0x20 pass, so that Backspace, Tab and Enter keep working. Among the
    // printable ones, digits and the comma stay and the rest are nulled: "7" gets in, "." does
    // not.
    InstalarRotinaTecla(DBEdit2, [](QChar &t) {
        if (t.unicode() >= 0x20 && !t.isDigit() && t != QLatin1Char(',')) t = QChar();
    });
    // editingFinished comes on Enter as well as on leaving the field, so the same code may arrive
    // twice; m_produtoEntrada stops the second lookup.
    connect(DBEditProcod, &QLineEdit::editingFinished, this, [this] { ExecutarGravacao([this] { LocalizarProdutoEmbalagem(); }); });
    connect(bbPro, &QToolButton::clicked, this, [this] {
        DBEditProcod->setText(QString());
        // The emptied field can never read as "-", so the test for an unchanged code in
        // LocalizarProdutoEmbalagem does not end the call, even when the field was already empty
        // before the click.
        m_produtoEntrada = QStringLiteral("-");
        ExecutarGravacao([this] { LocalizarProdutoEmbalagem(); });
    });

    auto *condicoes = new QGroupBox(QStringLiteral("Condições"), corpo());
    condicoes->setObjectName(QStringLiteral("GroupBoxCondicoes"));
    auto *lc = new QVBoxLayout(condicoes);
    PanelItens = new QWidget(condicoes);
    PanelItens->setObjectName(QStringLiteral("PanelItens"));
    auto *li = new QGridLayout(PanelItens);
    EditQtDE = editDescQtde(PanelItens, "EditQtDE", 90);
    EditQtAte = editDescQtde(PanelItens, "EditQtAte", 90);
    EditTaxa = editDescQtde(PanelItens, "EditTaxa", 90);
    EditVl = editDescQtde(PanelItens, "EditVl", 90);
    const QStringList rotulos{QStringLiteral("De (>=)"), QStringLiteral("até (<=)"), QStringLiteral("% Desconto"), QStringLiteral("R$ Valor")};
    const QList<QLineEdit *> edits{EditQtDE, EditQtAte, EditTaxa, EditVl};
    // rotulos and edits are paired by position: label i goes above edit i.
    for (int i = 0; i < edits.size(); ++i) {
        li->addWidget(new QLabel(rotulos[i], PanelItens), 0, i);
        li->addWidget(edits[i], 1, i);
    }
    for (QLineEdit *e : {EditQtDE, EditQtAte})
        InstalarRotinaTecla(e, [](QChar &t) {
            if (t.unicode() >= 0x20 && !t.isDigit() && t != QLatin1Char(',')) t = QChar();
        });
    // Enter in this field stores the tier instead of moving on, so the field declares that it
    // handles Enter itself. The key is nulled before the work starts, so nothing further acts on
    // it.
    DeclararEnterProprio(EditVl);
    InstalarRotinaTecla(EditVl, [this](QChar &t) {
        if (t == QChar(Tecla::Enter)) {
            t = QChar();
            ExecutarGravacao([this] { IncluirIntervalo(); });
            return;
        }
        if (t.unicode() >= 0x20 && !t.isDigit() && t != QLatin1Char(',')) t = QChar();
    });
    connect(EditQtAte, &QLineEdit::editingFinished, this, [this] { VerificarIntervaloExistente(); });
    lc->addWidget(PanelItens);
    // leaving the tier panel clears it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        // Clears the panel when focus goes to another widget of this same window. If the
        // application loses focus, depois is null; if a message box opens, isAncestorOf is false
        // because it does not cross into another window. In both cases the typed tier stays, so a
        // refused tier can be corrected after the message.
        if (antes && PanelItens->isAncestorOf(antes) && !(depois && PanelItens->isAncestorOf(depois)) && depois && isAncestorOf(depois))
            limparIntervalo();
    });
    DBGridItens = new QTableView(condicoes);
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    DBGridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(DBGridItens, &QTableView::doubleClicked, this, [this] {
        TDataSet &q = DM->QIDescQtde;
        if (!q.ativo() || q.vazio()) return;
        // Both ends are shown as whole numbers because VerificarIntervaloExistente reads them back
        // with toInt, which refuses text with a decimal comma.
        EditQtDE->setText(QString::number(q.campo(QStringLiteral("dqiqtde")).decimal().parteInteira()));
        EditQtAte->setText(QString::number(q.campo(QStringLiteral("dqiqtate")).decimal().parteInteira()));
        // The chosen tier exists, so outside a failed lookup this leads straight to the question
        // whether to change or delete it. It has effect during editing.
        VerificarIntervaloExistente();
    });
    lc->addWidget(DBGridItens, 1);
    layoutCorpo()->addWidget(condicoes, 1);

    for (const char *b : {"tbImprimir", "tbListagem", "tbCopiar"}) MostrarBotaoBarra(this, QString::fromLatin1(b), false);
    tbAtivarDesativar = botaoDescQtde(ToolBar1, this, "tbAtivarDesativar", "Ativar");
    tbDuplicar = botaoDescQtde(ToolBar1, this, "tbDuplicar", "&Duplicar");
    // Toggling counts as a change and duplicating as an inclusion. The click handlers ask for the
    // same rights again.
    protegerAcao(tbAtivarDesativar, TDireito::Alterar);
    protegerAcao(tbDuplicar, TDireito::Incluir);
    connect(tbAtivarDesativar, &QToolButton::clicked, this, [this] { tbAtivarDesativarClick(); });
    connect(tbDuplicar, &QToolButton::clicked, this, [this] { tbDuplicarClick(); });

    ConfigurarExclusao(QStringLiteral("dqprocod"), QStringLiteral("Política de Desconto por Quantidade"));
    // The search text is matched against the product code written as text, not against the
    // description. The inner joins leave out a policy without product or packaging; higher policy
    // codes come first.
    ConfigurarBusca(QStringLiteral("select dqcod, dqdescricao, procod as Produto, prodes || ' ' || uvedes as Descricao, dqdtini, dqdtfim "
                                   "from descqtde join pro on procod = dqprocod join uve on uvecod = dquvecod "
                                   "where cast(dqprocod as varchar) like :0 order by dqcod desc, procod"),
                    QStringLiteral("dqdescricao"));
    // A change of state affects just what is enabled. A change of record also renews the dates,
    // marks and descriptions, and mudouRegistro ends by calling atualizarBotoes itself.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarBotoes(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) { mudouRegistro(ds); };
}

// The base class runs first; the grid is then bound to the detail source of DM. The final
// atualizarBotoes sets the enabled state for a window with no record open yet.
void TFormDescQtde::FormCreate(QObject *sender)
{
    TFormCRUDModulo::FormCreate(sender);
    VincularGrade(DBGridItens, &DM->DsIDescQtde,
                  {{QStringLiteral("dqiqtde"), QStringLiteral("QT De (>=)")},
                   {QStringLiteral("dqiqtate"), QStringLiteral("Qt Até (<=) ")},
                   {QStringLiteral("dqitaxa"), QStringLiteral("% Desconto")},
                   {QStringLiteral("dqivl"), QStringLiteral("R$ Valor")}});
    atualizarBotoes();
}

// The order must follow the columns of kDescricoesDescQtde: product, packaging, company, plan,
// locality, book, square. value(0) gives a null pointer, not a crash, if a code field was built
// without a description widget.
QList<QWidget *> TFormDescQtde::descricoes() const
{
    return {EditProDes, EditEmbDes, Empresa.descricoes.value(0), Plano.descricoes.value(0), Localidade.descricoes.value(0),
            Livro.descricoes.value(0), Praca.descricoes.value(0)};
}

// Brings the widgets that are not bound to the dataset into line with the current record. Code 0
// stands for no saved policy: a closed or empty dataset, or a new row with dqcod still null.
void TFormDescQtde::mudouRegistro(TDataSet &ds)
{
    // Reset first, so that an empty or new record does not inherit the answer of the previous one.
    PoliticaUtilizada = false;
    const int codigo = ds.ativo() && !ds.vazio() && !ds.campo(QStringLiteral("dqcod")).nulo() ? ds.campo(QStringLiteral("dqcod")).inteiro() : 0;
    if (codigo > 0) {
        DTPini->setDate(ds.campo(QStringLiteral("dqdtini")).valor().toDate());
        DTPfim->setDate(ds.campo(QStringLiteral("dqdtfim")).valor().toDate());
        // The answer is kept for tbAlterarClick, at the cost of one query for each saved record
        // shown.
        PoliticaUtilizada = DM->ConsultarPoliticaUtilizada().pedido > 0;
    }
    const QString sta = ds.ativo() && !ds.vazio() ? ds.campo(QStringLiteral("dqsta")).texto() : QString();
    // A button of an exclusive group cannot be unmarked directly. Going from A to I, the first
    // call has no effect and the second marks Inativo, which unmarks Ativo.
    RadioAtivo->setChecked(sta == QLatin1String("A"));
    RadioInativo->setChecked(sta == QLatin1String("I"));
    tbAtivarDesativar->setText(sta == QLatin1String("A") ? QStringLiteral("Desativar") : QStringLiteral("Ativar"));
    // A new row without a code has no stored row to read from, so the descriptions already on
    // screen are left alone.
    if (ds.estado() != EstadoDataSet::Insercao || codigo > 0) CarregarDescricoes(kDescricoesDescQtde, codigo, descricoes());
    atualizarBotoes();
}

// Runs after a change of state or record and once from FormCreate. The test of DM lets it run even
// without a data module.
void TFormDescQtde::atualizarBotoes()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    for (const TCampoCodigo *c : {&Empresa, &Localidade, &Plano, &Praca, &Livro}) c->botao->setEnabled(editando);
    bbPro->setEnabled(editando);
    RadioAtivo->setEnabled(editando);
    RadioInativo->setEnabled(editando);
    PanelItens->setEnabled(editando);
    // Toggling and duplicating work on a saved policy, so both need a code above zero and no
    // editing in progress.
    const bool livre = !editando && DM && DM->Codigo() > 0;
    tbAtivarDesativar->setEnabled(livre && permiteAcao(TDireito::Alterar));
    tbDuplicar->setEnabled(livre && permiteAcao(TDireito::Incluir));
    // Once editing ends, by saving or by cancelling, a half-typed tier must not remain for the
    // next policy.
    if (!editando) limparIntervalo();
}

void TFormDescQtde::limparIntervalo()
{
    for (QLineEdit *e : {EditQtDE, EditQtAte, EditTaxa, EditVl}) e->clear();
}

void TFormDescQtde::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarGravacao([this] {
        controle()->Incluir();
        // The server's date is used, not the workstation's. mudouRegistro sets the dates just for
        // a record with a code, so without these lines the new policy would show those of the
        // record seen before.
        const QDate hoje = DataHoraServidor().date();
        DTPini->setDate(hoje);
        DTPfim->setDate(hoje);
        RadioAtivo->setChecked(true);
        DBEdit1->setFocus(Qt::OtherFocusReason);
    });
}

// A policy in use is refused on the flag read when the record was shown; the query runs again here
// to fill in the message.
void TFormDescQtde::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (PoliticaUtilizada) {
        MostrarMensagem(TextoPoliticaUtilizada(DM->ConsultarPoliticaUtilizada()), tmAdvertencia);
        return;
    }
    ExecutarGravacao([this] { controle()->Alterar(); });
}

void TFormDescQtde::tbGravarClick()
{
    if (!exigirDireito(direitoGravacao())) return;
    ExecutarGravacao([this] {
        TDataSet &q = DM->QDescQtde;
        // Outside editing there is nothing to save, and definirValor must not touch a record that
        // is merely being shown.
        if (!q.editando()) return;
        // The date edits are not bound to the dataset, so their values have to go in before
        // Salvar; otherwise a changed date would be lost.
        q.campo(QStringLiteral("dqdtini")).definirValor(DTPini->date());
        q.campo(QStringLiteral("dqdtfim")).definirValor(DTPfim->date());
        DM->Salvar();
    });
}

void TFormDescQtde::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    TDataSet &q = DM->QDescQtde;
    if (!q.ativo() || q.vazio() || DM->Codigo() <= 0) return;
    // Asks the database again and does not rely on PoliticaUtilizada, so an order entered since
    // the record was shown still blocks the deletion. An empty text means no objection.
    const QString recusa = TextoPoliticaUtilizada(DM->ConsultarPoliticaUtilizada());
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("tem certeza que deseja excluir Política de Desconto por Quantidade\r\n\"") +
                            q.campo(QStringLiteral("dqprocod")).texto() + QStringLiteral("\"?"),
                        tmExclusao) != mrYes)
        return;
    ExecutarGravacao([&] { q.excluir(); });
}

// Works without opening the edit state. An Excecao from AlternarStatus becomes a warning here, and
// the success message is skipped; AlternarStatus returns the status after the change.
void TFormDescQtde::tbAtivarDesativarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (DM->Codigo() <= 0 || dataSet()->editando()) return;
    try {
        const QString novo = DM->AlternarStatus();
        MostrarMensagem(novo == QLatin1String("A") ? QStringLiteral("Política ativada.") : QStringLiteral("Política desativada."), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormDescQtde::tbDuplicarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (DM->Codigo() <= 0 || dataSet()->editando()) return;
    ExecutarGravacao([this] {
        // Focus moves while the dataset is still out of editing. If that makes the product field
        // report editingFinished, LocalizarProdutoEmbalagem returns at once and cannot touch the
        // copy.
        DBEdit1->setFocus(Qt::OtherFocusReason);
        DM->Duplicar(descricoes());
        RadioAtivo->setChecked(true);
    });
}

// Checks the four texts as typed and converts them after they pass. On refusal it returns false,
// keeps the texts and puts the cursor in the field at fault; on success it empties the panel for
// the next tier.
bool TFormDescQtde::IncluirIntervalo()
{
    TDataSet *ds = dataSet();
    if (!ds || !ds->editando()) return false;
    const TIntervaloDigitado digitado{EditQtDE->text(), EditQtAte->text(), EditTaxa->text(), EditVl->text()};
    const TRecusaIntervalo recusa = ValidarIntervalo(digitado);
    if (!recusa.mensagem.isEmpty()) {
        MostrarMensagem(recusa.mensagem, tmAdvertencia);
        // The first field takes the focus for any refusal not tied to the upper end or the rate.
        QLineEdit *foco = recusa.campo == CampoIntervalo::Ate ? EditQtAte : recusa.campo == CampoIntervalo::Taxa ? EditTaxa : EditQtDE;
        foco->setFocus(Qt::OtherFocusReason);
        return false;
    }
    DM->GravarIntervalo(LerIntervalo(digitado));
    limparIntervalo();
    EditQtDE->setFocus(Qt::OtherFocusReason);
    return true;
}

// Compares the typed range with the stored tiers and, when it exists, lets the user change it,
// delete it or give up. It needs both ends: with 10 typed and the other end empty, nothing is
// asked.
void TFormDescQtde::VerificarIntervaloExistente()
{
    TDataSet *ds = dataSet();
    if (!ds || !ds->editando()) return;
    if (EditQtDE->text().trimmed().isEmpty() || EditQtAte->text().trimmed().isEmpty()) return;
    bool okDe = false, okAte = false;
    const int de = EditQtDE->text().trimmed().toInt(&okDe);
    const int ate = EditQtAte->text().trimmed().toInt(&okAte);
    // Just whole numbers are looked up: 10 and 50 are, 10,5 fails toInt and ends here. The fields
    // read further down come from the current row of QIDescQtde, so they depend on this lookup
    // having moved there.
    if (!okDe || !okAte || !DM->LocalizarIntervalo(de, ate)) return;
    const QString r = PerguntarRegistroExistente();
    TDataSet &q = DM->QIDescQtde;
    // For a change, the tier goes back to the panel and is stored again on Enter in EditVl.
    // Returning here matters, as the end of the method empties the panel.
    if (r == QLatin1String("mrAlterar")) {
        EditQtDE->setText(QString::number(q.campo(QStringLiteral("dqiqtde")).decimal().parteInteira()));
        EditQtAte->setText(QString::number(q.campo(QStringLiteral("dqiqtate")).decimal().parteInteira()));
        EditTaxa->setText(q.campo(QStringLiteral("dqitaxa")).decimal().paraTextoBR(2, false));
        EditVl->setText(q.campo(QStringLiteral("dqivl")).decimal().paraTextoBR(2, false));
        EditQtDE->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An answer other than these two deletes nothing; it merely discards the typed range.
    if (r == QLatin1String("mrExcluir")) DM->ExcluirIntervalo(de, ate);
    limparIntervalo();
}

// Finds the packaging for the typed product. One packaging is taken without asking, several open a
// list limited to the product, and an unknown code opens the full list. dqprocod and dquvecod must
// end up belonging together.
void TFormDescQtde::LocalizarProdutoEmbalagem()
{
    TDataSet *ds = dataSet();
    if (!ds || !ds->editando()) return;
    // Leading zeros are dropped so that 00123 and 123 count as the same code. A text of zeros
    // alone becomes empty here, yet it is not an emptied field: it passes the next test and opens
    // the full list.
    QString codigo = DBEditProcod->text().trimmed();
    while (codigo.startsWith(QLatin1Char('0'))) codigo.remove(0, 1);
    if (codigo == m_produtoEntrada) return;
    m_produtoEntrada = codigo;
    TCampo &emb = ds->campo(QStringLiteral("dquvecod"));
    // An empty field means two things: left empty by the user, it clears the packaging; emptied by
    // bbPro, it asks for the list. sender() tells them apart, which works because the lambdas are
    // connected with this window as receiver.
    if (codigo.isEmpty() && DBEditProcod->text().trimmed().isEmpty() && !qobject_cast<QToolButton *>(sender())) {
        emb.definirValor(QVariant());
        EditProDes->clear();
        EditEmbDes->clear();
        return;
    }
    const QString empresa = QString::number(EmpresaAtual);
    // :0 is taken by the name pattern, so the company number is written into the text.
    const QString lista = QStringLiteral("select procod as Código, uvecod as Embalagem, prodes, uvedes, uveun, uvemult, proref, uvecodbar "
                                         "from pro join uve on uveprocod = procod join est on estprocod = procod and estempparcod = ") +
                          empresa + QStringLiteral(" where prodes like :0 order by prodes");
    // These edits are not shown; they receive the codes and descriptions of the chosen row until
    // both columns can be written together.
    QLineEdit cod, embalagem, pdes, udes;
    // Writes nothing when the search returns false. After a choice, m_produtoEntrada takes the
    // chosen code, so leaving the field afterwards does not ask again.
    auto escolher = [&](const QString &sql) {
        if (!PesquisarCodigoSemFonte({&cod, &embalagem}, {&pdes, &udes}, sql, false)) return false;
        ds->campo(QStringLiteral("dqprocod")).definirValor(cod.text().toInt());
        emb.definirValor(embalagem.text().toInt());
        EditProDes->setText(pdes.text());
        EditEmbDes->setText(udes.text());
        m_produtoEntrada = cod.text();
        return true;
    };
    if (codigo.isEmpty()) {
        escolher(lista);
        return;
    }
    // count(*) over () repeats the total on every row, so the first row tells whether the
    // packaging is the single one. The join with est limits the search to products of the current
    // company.
    auto q = AbrirConsulta(QStringLiteral("select uvecod, prodes, uvedes, count(*) over () as n from pro join uve on uveprocod = procod "
                                          "join est on estprocod = procod and estempparcod = :0 where procod = :1 order by uvecod"),
                           {EmpresaAtual, codigo.toInt()});
    if (q->vazia()) {
        escolher(lista);
        return;
    }
    if (q->inteiro(QStringLiteral("n")) == 1) {
        emb.definirValor(q->inteiro(QStringLiteral("uvecod")));
        EditProDes->setText(q->texto(QStringLiteral("prodes")));
        EditEmbDes->setText(q->texto(QStringLiteral("uvedes")));
        return;
    }
    // toInt turns the typed code into a number before it is joined to the SQL text; the name
    // pattern remains :0.
    escolher(QStringLiteral("select procod as Código, uvecod as Embalagem, prodes, uvedes, uveun, uvemult, proref, uvecodbar "
                            "from pro join uve on uveprocod = procod where procod = ") +
             QString::number(codigo.toInt()) + QStringLiteral(" and prodes like :0 order by prodes"));
}
