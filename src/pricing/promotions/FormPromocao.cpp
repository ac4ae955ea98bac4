/*
 * Builds the promotion window, where a promotion carries either one general value or a value per
 * product. The constructor lays out the main panel, the conditions page and the product page;
 * FormCreate binds what needs the data source. Callbacks from EstadoCRUD1 lead to mudouRegistro
 * and atualizarBotoes, which refresh the unbound widgets and decide what may be edited. An item is
 * typed in PanelProduto, priced by LerValorTabela and CalcularValorFinal, and stored by
 * IncluirItem through DM. The dates are copied by hand in both directions.
 */
#include "pricing/promotions/FormPromocao.h"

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
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "pricing/promotions/GrupoOpcoes.h"
#include "pricing/promotions/RegrasPromocao.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row with fourteen descriptions, in the same order as codigos(); a condition added to one
// must be added to the other at the same position. The subselects return null for an unset
// condition and so keep the row.
const QString kDescricoesPromocao = QStringLiteral(
    "select (select pardes from par where parcod = p.promempparcod), (select lpdes from lp where lpcod = p.promlivrocod), "
    "(select plpgdes from plpg where plpgcod = p.promplpgcod), (select locdes from loc where loccod = p.promloccod), "
    "(select pardes from par where parcod = p.promsupparcod), (select pardes from par where parcod = p.promrcaparcod), "
    "(select rades from ra where racod = p.promracod), (select pardes from par where parcod = p.promcliparcod), "
    "(select tcdes from tc where tccod = p.promtccod), (select deppdes from depp where deppcod = p.promdeppcod), "
    "(select secpdes from secp where secpcod = p.promsecpcod), (select catdes from cat where catcod = p.promcatcod), "
    "(select scatdes from scat where scatcod = p.promscatcod), (select cg_descricao from cliente_grupo where cg_codigo = p.promgrupoclicod) "
    "from promocao p where p.promcod = :0");

// A read-only edit also refuses focus, so Tab skips the descriptions and calculated values. A
// width of zero leaves it free to grow.
QLineEdit *editPromocao(QWidget *pai, const char *nome, int largura, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setMaximumWidth(largura);
    if (somenteLeitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QToolButton *botaoPromocao(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    // Without focus of its own, the button does not pull the cursor out of the edit when clicked,
    // so the click alone does not count as leaving the field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Empty or unreadable text gives 0, which the callers treat as no code.
int inteiroTexto(const QLineEdit *e) { return e->text().trimmed().toInt(); }

// Text that cannot be read counts as zero, so a half-typed value raises no error while
// CalcularValorFinal runs on every change.
Decimal decimalTexto(const QLineEdit *e)
{
    Decimal d;
    return Decimal::tentarLer(QStringView(e->text().trimmed()), d) ? d : Decimal(0);
}

} // namespace

// As DM and the data source are bound later, the constructor only prepares widgets, SQL texts and
// handlers; the lambdas that use DM run on later events.
TFormPromocao::TFormPromocao(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formpromocao"), pai)
{
    setObjectName(QStringLiteral("FormPromocao"));
    setWindowTitle(QStringLiteral("Administração de Promoção"));
    definirTitulo(QStringLiteral("ADMINISTRAÇÃO DE PROMOÇÃO"));

    DTPini = new QDateEdit(Painel);
    DTPini->setObjectName(QStringLiteral("DTPini"));
    DTPfim = new QDateEdit(Painel);
    DTPfim->setObjectName(QStringLiteral("DTPfim"));
    for (QDateEdit *d : {DTPini, DTPfim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    Painel->adicionarLinha(QStringLiteral("Vigência"), {DTPini, new QLabel(QStringLiteral("a"), Painel), DTPfim});
    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("promdes"), 100);
    // The letters are the values kept in promtipo and promtipovalor; mostrarTipo compares with
    // "G", and CalcularValorFinal passes the other group's letter on to ValorFinalPromocao.
    DBRadioGroupTipo = new TGrupoOpcoes(QStringLiteral("DBRadioGroupTipo"), QStringLiteral("Tipo"),
                                        {{QStringLiteral("G"), QStringLiteral("Geral")}, {QStringLiteral("P"), QStringLiteral("Por Produto")}}, Painel);
    DBRadioGroupTipoValor = new TGrupoOpcoes(QStringLiteral("DBRadioGroupTipoValor"), QStringLiteral("Tipo do Valor"),
                                             {{QStringLiteral("P"), QStringLiteral("Percentual (%)")},
                                              {QStringLiteral("A"), QStringLiteral("Percentual Aplicado (%)")},
                                              {QStringLiteral("F"), QStringLiteral("Preço Fixo (R$)")}},
                                             Painel);
    Painel->adicionarLinha(QString(), {DBRadioGroupTipo, DBRadioGroupTipoValor});
    LabelValor = new QLabel(QStringLiteral("Valor/%"), Painel);
    LabelValor->setObjectName(QStringLiteral("LabelValor"));
    DBEditValor = editPromocao(Painel, "DBEditValor", 110);
    Painel->vincular(DBEditValor, QStringLiteral("promvalor"));
    // Printable keys and Backspace go through the filter together with the present text; other
    // control keys, such as Tab and Enter, pass untouched.
    InstalarRotinaTecla(DBEditValor, [this](QChar &t) {
        if (t.unicode() >= 0x20 || t == QChar(Tecla::Retrocesso)) FiltrarTeclaValor(t, DBEditValor->text(), false, false);
    });
    CheckAtiva = new QCheckBox(QStringLiteral("Ativa"), Painel);
    CheckAtiva->setObjectName(QStringLiteral("CheckAtiva"));
    // The box is a display: it takes neither mouse nor focus. The status changes through
    // tbAtivarDesativarClick, and mudouRegistro sets the mark.
    CheckAtiva->setAttribute(Qt::WA_TransparentForMouseEvents);
    CheckAtiva->setFocusPolicy(Qt::NoFocus);
    Painel->adicionarLinha(QString(), {LabelValor, DBEditValor, CheckAtiva});
    // The type decides which of the two ways of entering values is visible, so a change takes
    // effect at once and not just on the next record.
    DBRadioGroupTipo->aoMudar = [this](const QString &) { mostrarTipo(); };

    Paginas = new QTabWidget(corpo());
    Paginas->setObjectName(QStringLiteral("PageControl1"));
    PaginaCondicoes = new QWidget(Paginas);
    PaginaCondicoes->setObjectName(QStringLiteral("TabCondicoes"));
    auto *lc = new QVBoxLayout(PaginaCondicoes);
    // A second registration panel for the conditions. Its title and code are hidden because the
    // main panel shows them already, and FormCreate has to give it the data source.
    PainelCondicoes = new TPainelCadastro(PaginaCondicoes);
    PainelCondicoes->PanelTitulo->hide();
    PainelCondicoes->PanelCodigo->hide();
    lc->addWidget(PainelCondicoes);
    // Shortens the fourteen calls below. Labels, descriptions and SQL are read as UTF-8 because
    // they may hold accents, as in "Código"; names and columns are plain ASCII.
    auto codigo = [this](const char *nome, const char *rotulo, const char *campo, const char *botao, const char *descricao, const char *sqlDes,
                         const char *sqlLista) {
        return AdicionarCampoCodigo(PainelCondicoes, QString::fromLatin1(nome), QString::fromUtf8(rotulo), QString::fromLatin1(campo), 9,
                                    {.botao = QString::fromLatin1(botao),
                                     .dica = QStringLiteral("Listagem"),
                                     .descricoes = {QString::fromUtf8(descricao)},
                                     .sqlDescricao = QString::fromUtf8(sqlDes),
                                     .sqlLista = QString::fromUtf8(sqlLista)});
    };
    Empresa = codigo("EditEmpCod", "Empresa", "promempparcod", "bbEmp", "EditEmpDes",
                     "select pardes from par join emp on empparcod = parcod where parcod = :0",
                     "select parcod as Código, pardes as Descrição from par join emp on empparcod = parcod where pardes like :0 order by pardes");
    Livro = codigo("EditLivroCod", "Livro de Preço", "promlivrocod", "bbLivro", "EditLivroDes", "select lpdes from lp where lpcod = :0",
                   "select lpcod as Código, lpdes as Descrição from lp where lpdes like :0 order by lpdes");
    Plano = codigo("EditPlpgCod", "Plano", "promplpgcod", "bbPlpg", "EditPlpgDes", "select plpgdes from plpg where plpgcod = :0",
                   "select plpgcod as Código, plpgdes as Descrição from plpg where plpgdes like :0 order by plpgdes");
    Localidade = codigo("EditLocCod", "Localidade", "promloccod", "bbLoc", "EditLocDes", "select locdes from loc where loccod = :0",
                        "select loccod as Código, locdes as Descrição from loc where locdes like :0 order by locdes");
    // Supervisor, RCA and customer are accepted just with parsit 'A', in the typed code as well as
    // in the list. kDescricoesPromocao has no such filter, so a stored promotion keeps showing the
    // name of a party whose status changed later.
    Supervisor = codigo("EditSupCod", "Supervisor", "promsupparcod", "bbSup", "EditSupDes",
                        "select pardes from par join supervisor on supparcod = parcod where parcod = :0 and parsit = 'A'",
                        "select parcod as Código, pardes as Descrição from par join supervisor on supparcod = parcod "
                        "where pardes like :0 and parsit = 'A' order by pardes");
    RCA = codigo("EditRcaCod", "RCA", "promrcaparcod", "bbRca", "EditRcaDes",
                 "select pardes from par join rca on rcaparcod = parcod where parcod = :0 and parsit = 'A'",
                 "select parcod as Código, pardes as Descrição from par join rca on rcaparcod = parcod where pardes like :0 and parsit = 'A' "
                 "order by pardes");
    Ramo = codigo("EditRaCod", "Ramo de Atividade", "promracod", "bbRa", "EditRaDes", "select rades from ra where racod = :0",
                  "select racod as Código, rades as Descrição from ra where rades like :0 order by rades");
    Cliente = codigo("EditCliCod", "Cliente", "promcliparcod", "bbCli", "EditCliDes",
                     "select pardes from par join cli on cliparcod = parcod where parcod = :0 and parsit = 'A'",
                     "select parcod as Código, pardes as Descrição, parfan, parcnpjcpf from par join cli on cliparcod = parcod "
                     "where pardes like :0 and parsit = 'A' order by pardes");
    Cobranca = codigo("EditTcCod", "Cobrança", "promtccod", "bbTc", "EditTcDes", "select tcdes from tc where tccod = :0",
                      "select tccod as Código, tcdes as Descrição from tc where tcdes like :0 order by tcdes");
    Departamento = codigo("EditDeppCod", "Departamento", "promdeppcod", "bbDepp", "EditDeppDes", "select deppdes from depp where deppcod = :0",
                          "select deppcod as Código, deppdes as Descrição from depp where deppdes like :0 order by deppdes");
    Secao = codigo("EditSecpCod", "Seção", "promsecpcod", "bbSecp", "EditSecpDes", "select secpdes from secp where secpcod = :0",
                   "select secpcod as Código, secpdes as Descrição from secp where secpdes like :0 order by secpdes");
    Categoria = codigo("EditCatCod", "Categoria", "promcatcod", "bbCat", "EditCatDes", "select catdes from cat where catcod = :0",
                       "select catcod as Código, catdes as Descrição from cat where catdes like :0 order by catdes");
    SubCategoria = codigo("EditScatCod", "SubCategoria", "promscatcod", "bbScat", "EditScatDes", "select scatdes from scat where scatcod = :0",
                          "select scatcod as Código, scatdes as Descrição from scat where scatdes like :0 order by scatdes");
    GrupoCliente = codigo("EditGrupoCliCod", "Grupo Cliente", "promgrupoclicod", "bbGrupoCli", "EditGrupoCliDes",
                          "select cg_descricao from cliente_grupo where cg_codigo = :0",
                          "select cg_codigo as Código, cg_descricao as Descrição from cliente_grupo where cg_descricao like :0 order by cg_descricao");
    lc->addStretch(1);
    // the conditions scroll: the window fits a laptop screen
    AdicionarPaginaRolavel(Paginas, PaginaCondicoes, QStringLiteral("Condições Gerais"));

    // The item panel stands above the grid. Its edits are not bound to a dataset: they hold one
    // item until IncluirItem hands it over.
    PaginaProdutos = new QWidget(Paginas);
    PaginaProdutos->setObjectName(QStringLiteral("TabProdutos"));
    auto *lp = new QVBoxLayout(PaginaProdutos);
    PanelProduto = new QWidget(PaginaProdutos);
    PanelProduto->setObjectName(QStringLiteral("PanelProduto"));
    auto *g = new QGridLayout(PanelProduto);
    EditProCod = editPromocao(PanelProduto, "EditProCod", 90);
    bbPro = botaoPromocao(PanelProduto, "bbPro");
    EditProDes = editPromocao(PanelProduto, "EditProDes", 0, true);
    EditUveCod = editPromocao(PanelProduto, "EditUveCod", 90);
    bbUVE = botaoPromocao(PanelProduto, "bbUVE");
    EditUveDes = editPromocao(PanelProduto, "EditUveDes", 0, true);
    EditValor = editPromocao(PanelProduto, "EditValor", 110);
    EditValorTabela = editPromocao(PanelProduto, "EditValorTabela", 110, true);
    EditValorFinal = editPromocao(PanelProduto, "EditValorFinal", 110, true);
    // Row 0 holds the labels and row 1 the fields; columns 1 and 4 are the search buttons and have
    // no label.
    g->addWidget(new QLabel(QStringLiteral("Produto"), PanelProduto), 0, 0);
    g->addWidget(EditProCod, 1, 0);
    g->addWidget(bbPro, 1, 1);
    g->addWidget(EditProDes, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Embalagem"), PanelProduto), 0, 3);
    g->addWidget(EditUveCod, 1, 3);
    g->addWidget(bbUVE, 1, 4);
    g->addWidget(EditUveDes, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Valor"), PanelProduto), 0, 6);
    g->addWidget(EditValor, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Valor tabela"), PanelProduto), 0, 7);
    g->addWidget(EditValorTabela, 1, 7);
    g->addWidget(new QLabel(QStringLiteral("Valor Final"), PanelProduto), 0, 8);
    g->addWidget(EditValorFinal, 1, 8);
    lp->addWidget(PanelProduto);
    // leaving the item panel clears the product, value, table value and final value
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        // A null depois (application left) or a message box, which is another window, does not
        // clear the item. The price is read during insertion, with product and packaging typed and
        // the table value still empty, so a value already loaded is not replaced and returning to
        // EditValor does not query again.
        if (antes && PanelProduto->isAncestorOf(antes) && depois && !PanelProduto->isAncestorOf(depois) && isAncestorOf(depois)) limparItem();
        // entering the value reads the table value of the typed product and packaging
        if (depois == EditValor && antes != EditValor && estadoAtual == tetInsercao && !EditProCod->text().trimmed().isEmpty()
            && !EditUveCod->text().trimmed().isEmpty() && EditValorTabela->text().trimmed().isEmpty())
            ExecutarGravacao([this] { LerValorTabela(); });
    });
    DBGridProdutos = new QTableView(PaginaProdutos);
    DBGridProdutos->setObjectName(QStringLiteral("DBGridProdutos"));
    DBGridProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lp->addWidget(DBGridProdutos, 1);
    // This page comes after the conditions and so has index 1, the index that mostrarTipo shows
    // and hides.
    Paginas->addTab(PaginaProdutos, QStringLiteral("Promoção por Produto"));
    layoutCorpo()->addWidget(Paginas, 1);
    resize(720, 690);

    TCompCtrl::Create(EditProCod)->SomenteNumeros();
    TCompCtrl::Create(EditUveCod)->SomenteNumeros();
    // Typed code and button share one lookup, which writes the name into EditProDes.
    auto *lookupPro = VincularLookupCodigo(EditProCod, bbPro, QStringLiteral("select prodes from pro where procod = :0"),
                                           QStringLiteral("select procod as Código, prodes as Descrição from pro where prodes like :0 order by prodes"),
                                           {EditProDes});
    auto *lookupUve = VincularLookupCodigo(EditUveCod, bbUVE, QStringLiteral("select uvedes from uve where uvecod = :0"),
                                           QStringLiteral("select uvecod as Código, uvedes as Descrição from uve where uvedes like :0"), {EditUveDes});
    // the packaging list is limited to the typed product (its code written as a number)
    lookupUve->ProvedorSQL = [this](QWidget *, int tipo, QString &sql) {
        // The product is read when the lookup asks for its SQL, so the list follows the code on
        // screen at that moment. With no product it becomes 0.
        const QString produto = QString::number(inteiroTexto(EditProCod));
        if (tipo == slDescricao) sql = QStringLiteral("select uvedes from uve where uvecod = :0 and uveprocod = ") + produto;
        else if (tipo == slLista)
            sql = QStringLiteral("select uvecod as Código, uvedes as Descrição, uveun, uvemult from uve where uvedes like :0 and uveprocod = ") + produto +
                  QStringLiteral(" order by uvedes");
    };
    Q_UNUSED(lookupPro);
    // textEdited comes from typing and not from setText. Typing another product drops the
    // packaging of the former one, while loading an item by code, product first and packaging
    // next, leaves both in place.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        EditUveCod->clear();
        EditUveDes->clear();
    });
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] { SairProduto(); });
    connect(EditUveCod, &QLineEdit::editingFinished, this, [this] { SairEmbalagem(); });
    // pressed comes before clicked, so the warning appears as soon as the button goes down.
    connect(bbUVE, &QToolButton::pressed, this, [this] {
        if (EditProCod->text().trimmed().isEmpty()) MostrarMensagem(QStringLiteral("Selecione o produto"), tmAdvertencia);
    });
    // Enter here stores the item, so the field handles the key itself; nulling it keeps it from
    // being acted on again.
    DeclararEnterProprio(EditValor);
    InstalarRotinaTecla(EditValor, [this](QChar &t) {
        if (t == QChar(Tecla::Enter)) {
            t = QChar();
            ExecutarGravacao([this] { IncluirItem(); });
            return;
        }
        if (t.unicode() >= 0x20 && !t.isDigit() && t != QLatin1Char(',')) t = QChar();
    });
    // textChanged also fires on setText, so the final value is worked out when an item is loaded
    // as well as when it is typed.
    connect(EditValor, &QLineEdit::textChanged, this, [this] { CalcularValorFinal(); });
    connect(DBGridProdutos, &QTableView::doubleClicked, this, [this] {
        // Items can be changed during insertion alone; in other states the double click does
        // nothing.
        if (estadoAtual != tetInsercao) return;
        TDataSet &q = DM->QIPromocao;
        if (!q.ativo() || q.vazio()) return;
        EditProCod->setText(q.campo(QStringLiteral("promiprocod")).texto());
        EditUveCod->setText(q.campo(QStringLiteral("promiuvecod")).texto());
        EditValor->setText(q.campo(QStringLiteral("promivalor")).decimal().paraTextoBR(2, false));
        // The row exists in the dataset, so this fills in the product name and then asks whether
        // to change or delete the item.
        SairProduto();
    });

    for (const char *b : {"tbImprimir", "tbListagem"}) MostrarBotaoBarra(this, QString::fromLatin1(b), false);
    tbAtivarDesativar = new QToolButton(this);
    tbAtivarDesativar->setObjectName(QStringLiteral("tbAtivarDesativar"));
    tbAtivarDesativar->setText(QStringLiteral("A&tivar"));
    tbAtivarDesativar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Looks for the action that carries tbBuscar and inserts the button before it; the break ends
    // the search at the first match.
    for (QAction *a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == BotaoBarra(this, QStringLiteral("tbBuscar"))) {
            ToolBar1->insertWidget(a, tbAtivarDesativar);
            break;
        }
    // Toggling needs the right to change, copying the right to include. The click handlers check
    // the same rights.
    protegerAcao(tbAtivarDesativar, TDireito::Alterar);
    protegerAcao(BotaoBarra(this, QStringLiteral("tbCopiar")), TDireito::Incluir);
    connect(tbAtivarDesativar, &QToolButton::clicked, this, [this] { tbAtivarDesativarClick(); });

    ConfigurarBusca(QStringLiteral("select promcod,promdes,promsta from promocao where promdes like :0 order by promdes"), QStringLiteral("promdes"));
    // A new state changes just what is enabled; a new record goes through mudouRegistro, which
    // also calls atualizarBotoes at its end.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarBotoes(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) { mudouRegistro(ds); };
}

// The base class goes first. The conditions panel and the two option groups are then bound to the
// same FonteDados, so they follow one record, while the grid takes the detail source of DM.
void TFormPromocao::FormCreate(QObject *sender)
{
    TFormCRUDModulo::FormCreate(sender);
    PainelCondicoes->definirFonte(FonteDados);
    DBRadioGroupTipo->vincular(FonteDados, QStringLiteral("promtipo"));
    DBRadioGroupTipoValor->vincular(FonteDados, QStringLiteral("promtipovalor"));
    VincularGrade(DBGridProdutos, &DM->DsIPromocao,
                  {{QStringLiteral("promiprocod"), QStringLiteral("Cód.Pro")},
                   {QStringLiteral("prodes"), QStringLiteral("Produto")},
                   {QStringLiteral("promiuvecod"), QStringLiteral("Cod. Emb.")},
                   {QStringLiteral("uvedes"), QStringLiteral("Embalagem")},
                   {QStringLiteral("promivalortab"), QStringLiteral("Valor Tab.")},
                   {QStringLiteral("promivalor"), QStringLiteral("Valor")},
                   {QStringLiteral("promivalorfinal"), QStringLiteral("Valor Final")}});
    atualizarBotoes();
}

// The order is shared with kDescricoesPromocao through descricoes(). Pointers are returned so that
// atualizarBotoes works on the members themselves and not on copies.
QList<TCampoCodigo *> TFormPromocao::codigos()
{
    return {&Empresa, &Livro, &Plano, &Localidade, &Supervisor, &RCA, &Ramo, &Cliente, &Cobranca, &Departamento, &Secao, &Categoria, &SubCategoria,
            &GrupoCliente};
}

// value(0) yields a null pointer if a field has no description widget, and so the positions of the
// others do not shift.
QList<QWidget *> TFormPromocao::descricoes()
{
    QList<QWidget *> r;
    for (TCampoCodigo *c : codigos()) r << c->descricoes.value(0);
    return r;
}

// Refreshes what is not bound to the dataset: code caption, descriptions, dates, status mark and
// button caption. Code 0 means that there is no saved promotion.
void TFormPromocao::mudouRegistro(TDataSet &ds)
{
    const int codigo = DM->Codigo();
    Painel->PanelCodigo->setText(codigo > 0 ? QStringLiteral(" Código => ") + QString::number(codigo) : QString());
    // For a new row without a code there is nothing stored to read, so the descriptions on screen
    // stay as they are.
    if (ds.estado() != EstadoDataSet::Insercao || codigo > 0) CarregarDescricoes(kDescricoesPromocao, codigo, descricoes());
    // Without a code the dates are left alone; for a new promotion tbNovoClick sets them.
    if (codigo > 0) {
        DTPini->setDate(ds.campo(QStringLiteral("promdtini")).valor().toDate());
        DTPfim->setDate(ds.campo(QStringLiteral("promdtfim")).valor().toDate());
    }
    const QString sta = ds.ativo() && !ds.vazio() ? ds.campo(QStringLiteral("promsta")).texto() : QString();
    CheckAtiva->setChecked(sta == QLatin1String("A"));
    tbAtivarDesativar->setText(sta == QLatin1String("A") ? QStringLiteral("Desativar") : QStringLiteral("Ativar"));
    // The groups are refreshed before mostrarTipo, because it decides by the value of
    // DBRadioGroupTipo; in the other order the page of the previous record's type could stay
    // visible.
    DBRadioGroupTipo->mostrar();
    DBRadioGroupTipoValor->mostrar();
    mostrarTipo();
    atualizarBotoes();
}

// Type G has one value for the whole promotion, so the value field shows and the product page
// hides. Any other value, including an empty one, does the reverse.
void TFormPromocao::mostrarTipo()
{
    const bool geral = DBRadioGroupTipo->valor() == QLatin1String("G");
    // A hidden tab keeps its place, so index 1 stays right however often the type changes.
    Paginas->setTabVisible(1, !geral);
    LabelValor->setVisible(geral);
    DBEditValor->setVisible(geral);
}

// Separates inserting from editing. Conditions, type, kind of value, items and start date are open
// during insertion and closed when a saved promotion is changed; the end date stays open in both
// cases.
void TFormPromocao::atualizarBotoes()
{
    TDataSet *ds = dataSet();
    const bool inserindo = ds && ds->estado() == EstadoDataSet::Insercao;
    const bool editando = ds && ds->editando();
    for (TCampoCodigo *c : codigos()) {
        c->botao->setEnabled(inserindo);
        // Read-only, not disabled: the codes of a saved promotion can still be selected and
        // copied.
        c->codigo->setReadOnly(!inserindo);
    }
    DBRadioGroupTipo->setEnabled(inserindo);
    DBRadioGroupTipoValor->setEnabled(inserindo);
    PanelProduto->setEnabled(inserindo);
    DTPini->setEnabled(inserindo);
    DTPfim->setEnabled(editando);
    // Toggling and copying need a saved promotion and no editing in progress; each then depends on
    // its own right.
    const bool livre = !editando && DM && DM->Codigo() > 0;
    tbAtivarDesativar->setEnabled(livre && permiteAcao(TDireito::Alterar));
    if (QToolButton *c = BotaoBarra(this, QStringLiteral("tbCopiar"))) c->setEnabled(livre && permiteAcao(TDireito::Incluir));
}

// The packaging code and name are not touched here; they are emptied when another product is typed
// in EditProCod. Clearing EditValor sets off CalcularValorFinal, which stops at zero.
void TFormPromocao::limparItem()
{
    for (QLineEdit *e : {EditProCod, EditProDes, EditValor, EditValorTabela, EditValorFinal}) e->clear();
}

void TFormPromocao::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarGravacao([this] {
        controle()->Incluir();
        // Takes the server's date, not the workstation's. The dates have to be set here because
        // mudouRegistro skips them while the record has no code.
        const QDate hoje = DataHoraServidor().date();
        DTPini->setDate(hoje);
        DTPfim->setDate(hoje);
        // Incluir has started a new row, so the groups are refreshed before mostrarTipo chooses
        // the page from the type.
        DBRadioGroupTipo->mostrar();
        DBRadioGroupTipoValor->mostrar();
        mostrarTipo();
        DBEdit1->setFocus(Qt::OtherFocusReason);
    });
}

// A promotion not yet used in orders goes into editing. For one already used, the user is offered
// a copy instead and the stored promotion stays as it was.
void TFormPromocao::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (DM->Codigo() <= 0) return;
    if (!DM->PromocaoUtilizada()) {
        ExecutarGravacao([this] { controle()->Alterar(); });
        return;
    }
    if (MostrarMensagem(QStringLiteral("Essa promoção já foi utilizada em pedidos de venda e não pode ser alterada.\r\n"
                                       "Deseja criar uma cópia da promoção?"),
                        tmConfirmacao) != mrYes)
        return;
    // This path creates a promotion, so the right to change is not enough. It is asked for after
    // the user accepts the copy, and a user who declines sees no refusal.
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarGravacao([this] {
        // The first argument is true on this path and false in tbCopiarClick; the description
        // widgets go along in the order of codigos().
        DM->Copiar(true, descricoes());
        DBEdit1->setFocus(Qt::OtherFocusReason);
    });
}

void TFormPromocao::tbCopiarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // Copying starts from a saved promotion at rest, the same condition under which
    // atualizarBotoes enables the button.
    if (DM->Codigo() <= 0 || dataSet()->editando()) return;
    ExecutarGravacao([this] {
        DM->Copiar(false, descricoes());
        DBEdit1->setFocus(Qt::OtherFocusReason);
    });
}

void TFormPromocao::tbGravarClick()
{
    if (!exigirDireito(direitoGravacao())) return;
    ExecutarGravacao([this] {
        TDataSet &q = DM->QPro;
        if (!q.editando()) return;
        // The date edits are not bound, so the dataset learns of a changed period here; it has to
        // happen before Salvar.
        q.campo(QStringLiteral("promdtini")).definirValor(DTPini->date());
        q.campo(QStringLiteral("promdtfim")).definirValor(DTPfim->date());
        DM->Salvar();
    });
}

void TFormPromocao::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    TDataSet &q = DM->QPro;
    if (DM->Codigo() <= 0) return;
    // Use in orders is checked before the question, so the user is not asked to confirm a deletion
    // that would then be refused.
    if (DM->PromocaoUtilizada()) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Promoção já foi utilizada em pedido de venda!"), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("tem certeza que deseja excluir a Política de Promoção\r\n\"") + q.campo(QStringLiteral("promdes")).texto() +
                            QStringLiteral("\"?"),
                        tmExclusao) != mrYes)
        return;
    ExecutarGravacao([&] { q.excluir(); });
}

void TFormPromocao::tbAtivarDesativarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (DM->Codigo() <= 0 || dataSet()->editando()) return;
    ExecutarGravacao([this] {
        const QString novo = DM->AlternarStatus();
        // The message stands after AlternarStatus in the same block, so an exception there skips
        // it and success is not announced. The returned letter is the status after the change.
        MostrarMensagem(QStringLiteral("Promoção ") + (novo == QLatin1String("A") ? QStringLiteral("Ativada") : QStringLiteral("Desativada")) +
                            QStringLiteral(" com sucesso"),
                        tmInformacao);
    });
}

// Asks what to do with an item already in the promotion and reads it from the current row of
// QIPromocao, so LocalizarItem must come first. completo is false when leaving the product and
// true when leaving the packaging; with true, names and both calculated values are loaded too, and
// a refusal or deletion empties the panel.
void TFormPromocao::perguntarItemExistente(bool completo)
{
    const QString r = PerguntarRegistroExistente();
    TDataSet &q = DM->QIPromocao;
    if (r == QLatin1String("mrAlterar")) {
        EditProCod->setText(q.campo(QStringLiteral("promiprocod")).texto());
        EditUveCod->setText(q.campo(QStringLiteral("promiuvecod")).texto());
        // Setting the value sets off CalcularValorFinal through textChanged. With completo, the
        // stored final value is written afterwards and replaces the calculated one.
        EditValor->setText(q.campo(QStringLiteral("promivalor")).decimal().paraTextoBR(2, false));
        if (completo) {
            EditProDes->setText(q.campo(QStringLiteral("prodes")).texto());
            EditUveDes->setText(q.campo(QStringLiteral("uvedes")).texto());
            EditValorTabela->setText(q.campo(QStringLiteral("promivalortab")).decimal().paraTextoBR(2, false));
            EditValorFinal->setText(q.campo(QStringLiteral("promivalorfinal")).decimal().paraTextoBR(2, false));
        }
        return;
    }
    // The item is identified by its product alone, read from the row found and not from the edit.
    if (r == QLatin1String("mrExcluir")) DM->ExcluirItem(q.campo(QStringLiteral("promiprocod")).inteiro());
    if (completo) limparItem();
}

// Shows the product name and looks for an item with the same product. The packaging plays no part
// in the lookup, so the product in another packaging also counts as existing.
void TFormPromocao::SairProduto()
{
    if (estadoAtual != tetInsercao) return;
    // An empty or unreadable code gives 0 and ends here, with no query and no question.
    const int produto = inteiroTexto(EditProCod);
    if (produto <= 0) return;
    EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto)));
    if (DM->LocalizarItem(produto)) perguntarItemExistente(false);
}

// An empty packaging passes without complaint, but one typed before the product gets a warning,
// because it has no meaning without it.
void TFormPromocao::SairEmbalagem()
{
    if (estadoAtual != tetInsercao) return;
    if (EditUveCod->text().trimmed().isEmpty()) return;
    if (EditProCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o produto"), tmAdvertencia);
        return;
    }
    const int produto = inteiroTexto(EditProCod);
    // Both codes are in the condition, so a packaging that belongs to another product finds no row
    // and shows no name of its own.
    EditUveDes->setText(ValorTexto(
        SelecionarValor(QStringLiteral("select uvedes from uve where uvecod = :0 and uveprocod = :1"), {inteiroTexto(EditUveCod), produto})));
    if (DM->LocalizarItem(produto)) perguntarItemExistente(true);
}

// Asks the database function f_preco for the price of the typed product and packaging under the
// conditions chosen so far. Conditions entered after this call do not change the value already
// shown.
void TFormPromocao::LerValorTabela()
{
    TDataSet &q = DM->QPro;
    // Null and 0 both mean that the condition is not set; either becomes an empty QVariant, which
    // goes to the query as null.
    auto codigo = [&q](const char *c) {
        const TCampo &f = q.campo(QString::fromLatin1(c));
        return f.nulo() || f.inteiro() == 0 ? QVariant() : QVariant(f.inteiro());
    };
    const QVariant cliente = codigo("promcliparcod");
    const QVariant empresa = codigo("promempparcod");
    // With a customer, the price book comes from that customer and the promotion's company.
    // Without one, it is the book configured for the current company, where coalesce turns an
    // unset book into 0.
    const int livro = cliente.isValid()
        ? ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(:0, :1)"), {cliente, empresa}))
        : ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(conflpcod, 0) from conf where confempparcod = :0"), EmpresaAtual));
    // Unlike the other conditions, an unset charge type goes to f_preco as 0 and not as null.
    const QVariant tc = codigo("promtccod");
    auto r = AbrirConsulta(QStringLiteral("select round(fprvltab,2) as vltab, round(fprvlven,2) as vlven from f_preco(:0,:1,:2,:3,:4,:5,null) "
                                          "where fprprocod = :6 and fprembcod = :7"),
                           {livro, codigo("promrcaparcod"), cliente, codigo("promplpgcod"), tc.isValid() ? tc : QVariant(0),
                            QString::number(inteiroTexto(EditProCod)), inteiroTexto(EditProCod), inteiroTexto(EditUveCod)});
    // No row and a price of zero are handled alike: the user is told and EditValorTabela stays
    // empty, so the price is read again the next time EditValor is entered.
    const Decimal venda = r->vazia() ? Decimal(0) : r->decimal(QStringLiteral("vlven"));
    if (venda.ehZero()) {
        MostrarMensagem(QStringLiteral("Produto sem valor de venda."), tmInformacao);
        return;
    }
    EditValorTabela->setText(venda.paraTextoBR(2, false));
    // The test avoids setting focus where it already is. The table value is filled by now, so a
    // focus change caused here does not start a second reading.
    if (!EditValor->hasFocus()) EditValor->setFocus(Qt::OtherFocusReason);
}

// Runs on each change of EditValor. Empty, unreadable or zero text ends it early, so emptying the
// panel computes nothing; otherwise the kind of value, the typed value and the table value give
// the result.
void TFormPromocao::CalcularValorFinal()
{
    const Decimal valor = decimalTexto(EditValor);
    if (valor <= Decimal(0)) return;
    EditValorFinal->setText(ValorFinalPromocao(DBRadioGroupTipoValor->valor(), valor, decimalTexto(EditValorTabela)).paraTextoBR(2, false));
}

// Stores the typed item and returns false if the product or value is missing or the promotion is
// not being edited. The texts stay after a refusal, with the cursor in the missing field for the
// first two cases.
bool TFormPromocao::IncluirItem()
{
    if (EditProCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        EditProCod->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (EditValor->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe Valor da promoção do produto."), tmAdvertencia);
        EditValor->setFocus(Qt::OtherFocusReason);
        return false;
    }
    TDataSet *ds = dataSet();
    if (!ds || !ds->editando()) return false;
    // The edits are read as numbers here, so an empty packaging, table value or final value goes
    // in as 0. This has to happen before limparItem empties them.
    DM->GravarItem(inteiroTexto(EditProCod), inteiroTexto(EditUveCod), decimalTexto(EditValor), decimalTexto(EditValorTabela),
                   decimalTexto(EditValorFinal));
    limparItem();
    // The cursor returns to the product, ready for the next item without the mouse.
    EditProCod->setFocus(Qt::OtherFocusReason);
    return true;
}
