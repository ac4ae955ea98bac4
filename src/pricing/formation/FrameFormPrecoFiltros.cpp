/*
 * Builds the filter panel and turns what the user enters into a TFiltrosPrecificacao. The
 * constructor creates the controls, then ties each code edit to its description, button and SQL
 * through a lookup kept in m_lookups, and ends with Limpar. Filtros later finds those lookups
 * again by their edit and reads the chosen codes from them, so a code edit without a lookup would
 * count as empty. The book lookup depends on two others: the codes of representative and customer
 * group are passed to it as extra parameters at each change of their text.
 */
#include "pricing/formation/FrameFormPrecoFiltros.h"

#include "framework/db/AcessoServidor.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/CriadorSQL.h"
#include "framework/search/FrameValorMinMax.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

namespace {

// A description is read-only and free to grow; a code edit is kept narrow. With maximo at 0 Qt's
// own length limit stays.
QLineEdit *novaEdicao(QWidget *pai, const char *nome, bool descricao, int maximo = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (descricao) e->setReadOnly(true);
    else e->setMaximumWidth(90);
    if (maximo > 0) e->setMaxLength(maximo);
    return e;
}

QToolButton *novoBotao(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

QDateEdit *novaData(QWidget *pai, const char *nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// the codes of a code edit as whole numbers; a code that is no number matches no row
QList<int> codigosInteiros(const TCriadorLookup *l)
{
    QList<int> r;
    // No lookup reads as no code, so callers can pass the result of Lookup() without testing it.
    if (!l) return r;
    for (const QString &c : l->CodigosSelecionados()) {
        const QString t = c.trimmed();
        if (t.isEmpty()) continue;
        bool ok = false;
        const int n = t.toInt(&ok);
        // Text that is no int, including a number too large for one, becomes -1 instead of being
        // dropped: dropping it would leave the list empty, as if nothing had been asked for. "12",
        // "" and "abc" give 12 and -1.
        r << (ok ? n : -1);
    }
    return r;
}

int codigoInteiro(const TCriadorLookup *l)
{
    // Takes the first code only, for filters that hold a single value. 0 stands for nothing
    // entered, while an unreadable code stays -1 and so still filters.
    const QList<int> c = codigosInteiros(l);
    return c.isEmpty() ? 0 : c.first();
}

// The order matters: Filtros casts the position in this list straight to TValorFiltroPreco, so
// list and enum must change together. The same texts fill cbPrecoCampo, cbCPA and cbCPB.
const QStringList kValores{QStringLiteral("Preço Atual"),  QStringLiteral("Preço Futuro"),  QStringLiteral("Preço Ideal"),
                           QStringLiteral("Margem Atual"), QStringLiteral("Margem Futura"), QStringLiteral("Margem Ideal")};

} // namespace

TFrameFormPrecoFiltros::TFrameFormPrecoFiltros(QWidget *pai) : QFrame(pai)
{
    setObjectName(QStringLiteral("FrameFormPrecoFiltros1"));
    auto *raiz = new QGridLayout(this);
    GroupSelect = new QGroupBox(QStringLiteral("Filtros de Produto"), this);
    GroupSelect->setObjectName(QStringLiteral("GroupSelect"));
    GroupBoxPreco = new QGroupBox(QStringLiteral("Filtros de Preço"), this);
    GroupBoxPreco->setObjectName(QStringLiteral("GroupBoxPreco"));
    GroupLivro = new QGroupBox(QStringLiteral("Livro de Preços"), this);
    GroupLivro->setObjectName(QStringLiteral("GroupLivro"));
    // The product box spans both rows on the left; prices and book stand one above the other on
    // the right.
    raiz->addWidget(GroupSelect, 0, 0, 2, 1);
    raiz->addWidget(GroupBoxPreco, 0, 1);
    raiz->addWidget(GroupLivro, 1, 1);
    auto *gp = new QGridLayout(GroupSelect);
    auto *gr = new QGridLayout(GroupBoxPreco);
    auto *gl = new QGridLayout(GroupLivro);

    auto linha = [](QGridLayout *g, const QString &rotulo, QLineEdit *cod, const QList<QLineEdit *> &des, QToolButton *b) {
        // rowCount() is read before anything is added, so each call opens a new row below the last
        // one. The period and comparison boxes added later rely on the same growth.
        const int r = g->rowCount();
        g->addWidget(new QLabel(rotulo), r, 0);
        g->addWidget(cod, r, 1);
        g->addWidget(b, r, 2);
        // The descriptions share one cell, so a line with two of them, as for the product, still
        // fits the four columns.
        auto *h = new QHBoxLayout;
        for (QLineEdit *d : des) h->addWidget(d);
        g->addLayout(h, r, 3);
    };
    EditForn = novaEdicao(GroupSelect, "EditForn", false, 8);
    EditForDes = novaEdicao(GroupSelect, "EditForDes", true);
    bbForn = novoBotao(GroupSelect, "bbForn");
    linha(gp, QStringLiteral("Fornecedor"), EditForn, {EditForDes}, bbForn);
    EditDepCod = novaEdicao(GroupSelect, "EditDepCod", false);
    EditDepDes = novaEdicao(GroupSelect, "EditDepDes", true);
    bbDepP = novoBotao(GroupSelect, "bbDepP");
    linha(gp, QStringLiteral("Departamento"), EditDepCod, {EditDepDes}, bbDepP);
    EditSecpCod = novaEdicao(GroupSelect, "EditSecpCod", false);
    EditSecpDes = novaEdicao(GroupSelect, "EditSecpDes", true);
    bbSec = novoBotao(GroupSelect, "bbSec");
    linha(gp, QStringLiteral("Seção"), EditSecpCod, {EditSecpDes}, bbSec);
    EditCatCod = novaEdicao(GroupSelect, "EditCatCod", false);
    EditCatDes = novaEdicao(GroupSelect, "EditCatDes", true);
    bbCat = novoBotao(GroupSelect, "bbCat");
    linha(gp, QStringLiteral("Categoria"), EditCatCod, {EditCatDes}, bbCat);
    EditScatCod = novaEdicao(GroupSelect, "EditScatCod", false);
    EditScatDes = novaEdicao(GroupSelect, "EditScatDes", true);
    bbSCat = novoBotao(GroupSelect, "bbSCat");
    linha(gp, QStringLiteral("SubCategoria"), EditScatCod, {EditScatDes}, bbSCat);
    EditFamCod = novaEdicao(GroupSelect, "EditFamCod", false, 8);
    EditFamDes = novaEdicao(GroupSelect, "EditFamDes", true);
    bbFam = novoBotao(GroupSelect, "bbFam");
    linha(gp, QStringLiteral("Família"), EditFamCod, {EditFamDes}, bbFam);
    EditProCod = novaEdicao(GroupSelect, "EditProCod", false);
    EditProDes = novaEdicao(GroupSelect, "EditProDes", true);
    EditUveDes = novaEdicao(GroupSelect, "EditUveDes", true);
    bbPro = novoBotao(GroupSelect, "bbPro");
    // Two descriptions here: the product lookup returns the name and the packaging, in this order.
    linha(gp, QStringLiteral("Produto"), EditProCod, {EditProDes, EditUveDes}, bbPro);
    EditMarcaCod = novaEdicao(GroupSelect, "EditMarcaCod", false);
    EditMarcaDes = novaEdicao(GroupSelect, "EditMarcaDes", true);
    bbMarca = novoBotao(GroupSelect, "bbMarca");
    linha(gp, QStringLiteral("Marca"), EditMarcaCod, {EditMarcaDes}, bbMarca);
    EditAppCod = novaEdicao(GroupSelect, "EditAppCod", false);
    EditAppDes = novaEdicao(GroupSelect, "EditAppDes", true);
    bbApp = novoBotao(GroupSelect, "bbApp");
    linha(gp, QStringLiteral("Aplicação"), EditAppCod, {EditAppDes}, bbApp);
    {
        auto *periodo = new QGroupBox(QStringLiteral("Período"), GroupSelect);
        auto *h = new QHBoxLayout(periodo);
        cbProd = new QComboBox(periodo);
        cbProd->setObjectName(QStringLiteral("cbProd"));
        cbProd->addItem(QStringLiteral("Dt. Emissão Últ. entrada"));
        DTI_Prod = novaData(periodo, "DTI_Prod");
        DTF_Prod = novaData(periodo, "DTF_Prod");
        CBQ = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
        CBQ->setObjectName(QStringLiteral("CBQ"));
        // The element type is spelled out because the pointers are of different classes and no
        // common type would be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{cbProd, DTI_Prod, DTF_Prod, CBQ}) h->addWidget(w);
        // Spans the four columns that linha fills: label, code, button and descriptions.
        gp->addWidget(periodo, gp->rowCount(), 0, 1, 4);
    }

    EditUFSigla = novaEdicao(GroupBoxPreco, "EditUFSigla", false, 2);
    EditUFDes = novaEdicao(GroupBoxPreco, "EditUFDes", true);
    bbUF = novoBotao(GroupBoxPreco, "bbUF");
    linha(gr, QStringLiteral("UF(Estado)"), EditUFSigla, {EditUFDes}, bbUF);
    EditEmpCod = novaEdicao(GroupBoxPreco, "EditEmpCod", false);
    EditEmpDes = novaEdicao(GroupBoxPreco, "EditEmpDes", true);
    bbEmp = novoBotao(GroupBoxPreco, "bbEmp");
    linha(gr, QStringLiteral("Empresa"), EditEmpCod, {EditEmpDes}, bbEmp);
    EditRCACod = novaEdicao(GroupBoxPreco, "EditRCACod", false);
    EditRCADes = novaEdicao(GroupBoxPreco, "EditRCADes", true);
    bbRCA = novoBotao(GroupBoxPreco, "bbRCA");
    linha(gr, QStringLiteral("RCA"), EditRCACod, {EditRCADes}, bbRCA);
    EditGrupoCliCod = novaEdicao(GroupBoxPreco, "EditGrupoCliCod", false);
    EditGrupoCliDes = novaEdicao(GroupBoxPreco, "EditGrupoCliDes", true);
    bbGrupoCli = novoBotao(GroupBoxPreco, "bbGrupoCli");
    linha(gr, QStringLiteral("Grupo Cliente"), EditGrupoCliCod, {EditGrupoCliDes}, bbGrupoCli);
    {
        auto *busca = new QGroupBox(QStringLiteral("Busca por Preços"), GroupBoxPreco);
        auto *h = new QHBoxLayout(busca);
        cbPrecoCampo = new QComboBox(busca);
        cbPrecoCampo->setObjectName(QStringLiteral("cbPrecoCampo"));
        cbPrecoCampo->addItems(kValores);
        FrameValorMinMax1 = new TFrameValorMinMax(busca);
        FrameValorMinMax1->setObjectName(QStringLiteral("FrameValorMinMax1"));
        h->addWidget(cbPrecoCampo);
        h->addWidget(FrameValorMinMax1);
        gr->addWidget(busca, gr->rowCount(), 0, 1, 4);
        auto *comp = new QGroupBox(QStringLiteral("Comparativo de Preços"), GroupBoxPreco);
        auto *hc = new QHBoxLayout(comp);
        cbCPA = new QComboBox(comp);
        cbCPA->setObjectName(QStringLiteral("cbCPA"));
        cbCPB = new QComboBox(comp);
        cbCPB->setObjectName(QStringLiteral("cbCPB"));
        for (QComboBox *c : {cbCPA, cbCPB}) {
            // The extra first entry shifts the list by one against cbPrecoCampo: "Margem Atual" is
            // index 3 there and 4 here. Filtros subtracts the 1 again.
            c->addItem(QStringLiteral("Sem Filtro"));
            c->addItems(kValores);
        }
        cbCPOperador = new QComboBox(comp);
        cbCPOperador->setObjectName(QStringLiteral("cbCPOperador"));
        // Filtros casts the index to TOperadorComparacao, so these texts must keep the order of
        // that enum.
        cbCPOperador->addItems({QStringLiteral("Igual"), QStringLiteral("Diferente"), QStringLiteral("Maior que:"), QStringLiteral("Menor que:"),
                                QStringLiteral("Maior ou igual a:"), QStringLiteral("Menor ou igual a:")});
        hc->addWidget(cbCPA);
        hc->addWidget(cbCPOperador);
        hc->addWidget(cbCPB);
        gr->addWidget(comp, gr->rowCount(), 0, 1, 4);
        auto *periodo = new QGroupBox(QStringLiteral("Período"), GroupBoxPreco);
        auto *hp = new QHBoxLayout(periodo);
        cbAlteracaoPreco = new QComboBox(periodo);
        cbAlteracaoPreco->setObjectName(QStringLiteral("cbAlteracaoPreco"));
        cbAlteracaoPreco->addItem(QStringLiteral("Dt. Última alteração Prec."));
        DTI_Preco = novaData(periodo, "DTI_Preco");
        DTF_Preco = novaData(periodo, "DTF_Preco");
        checkUltAltPreco = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
        checkUltAltPreco->setObjectName(QStringLiteral("checkUltAltPreco"));
        for (QWidget *w : std::initializer_list<QWidget *>{cbAlteracaoPreco, DTI_Preco, DTF_Preco, checkUltAltPreco}) hp->addWidget(w);
        gr->addWidget(periodo, gr->rowCount(), 0, 1, 4);
    }
    EditLPCod = novaEdicao(GroupLivro, "EditLPCod", false);
    EditLPDes = novaEdicao(GroupLivro, "EditLPDes", true);
    bbLP = novoBotao(GroupLivro, "bbLP");
    linha(gl, QStringLiteral("Livro"), EditLPCod, {EditLPDes}, bbLP);

    // The date comes from the server, so building the panel already needs the data access to work.
    // One reading serves the four pickers, which therefore start on the same day.
    const QDate hoje = DataHoraServidor().date();
    for (QDateEdit *d : {DTI_Prod, DTF_Prod, DTI_Preco, DTF_Preco}) d->setDate(hoje);
    // the standard input behaviour of the date pickers and the period combo
    for (QWidget *w : std::initializer_list<QWidget *>{DTI_Prod, DTF_Prod, DTI_Preco, DTF_Preco, cbProd}) TCompCtrl::Create(w);

    // lookups
    auto simples = [this](QLineEdit *cod, QLineEdit *des, QToolButton *b, const char *tabela, const char *chave, const char *descricao) {
        // For plain tables: the table, its key column and its description column are enough to
        // form the SQL.
        TCriadorSQL s(QString::fromLatin1(tabela), QString::fromLatin1(chave), QString::fromLatin1(descricao));
        m_lookups << TCriadorLookup::Create(cod, {des}, b, s.Provedor());
    };
    auto proprio = [this](QLineEdit *cod, const QList<QWidget *> &des, QToolButton *b, QString descrever, QString listar, bool varios = false) {
        // Both SQL texts are captured by value, since the lookup calls this function long after
        // the constructor's arguments are gone. A request of another type gets an empty text.
        TCriadorLookup *l = TCriadorLookup::Create(cod, des, b, [descrever, listar](QWidget *, int tipo, QString &sql) {
            sql = tipo == slDescricao ? descrever : tipo == slLista ? listar : QString();
        });
        // Where several codes may be chosen, Filtros must read them with codigosInteiros;
        // codigoInteiro would keep only the first.
        l->MultiplaSelecao = varios;
        m_lookups << l;
        return l;
    };
    // The list offers active suppliers only, but the description query has no such test, so the
    // typed code of an inactive one still shows its name. The coalesce calls keep the city text
    // from turning null when one half is missing: no town and state SP gives "-SP".
    proprio(EditForn, {EditForDes}, bbForn,
            QStringLiteral("select pardes from par join forn on forparcod = parcod where parcod = :0"),
            QStringLiteral("select parcod as Código, pardes as Razão_Social, parfan as Fantasia, parcnpjcpf as CNPJ, parierg as Inscricao, "
                           "coalesce(mundes, '') || '-' || coalesce(munufsigla, '') as Cidade from par join forn on forparcod = parcod "
                           "left join mun on muncod = parmuncod where parsit = 'A' and pardes like :0 order by pardes"));
    simples(EditDepCod, EditDepDes, bbDepP, "depp", "deppcod", "deppdes");
    simples(EditSecpCod, EditSecpDes, bbSec, "secp", "secpcod", "secpdes");
    simples(EditCatCod, EditCatDes, bbCat, "cat", "catcod", "catdes");
    simples(EditScatCod, EditScatDes, bbSCat, "scat", "scatcod", "scatdes");
    // The join limits families to those with a product and would repeat a family once per product;
    // distinct brings it back to one row.
    proprio(EditFamCod, {EditFamDes}, bbFam,
            QStringLiteral("select distinct famdes as Descrição from fam join pro on famcod = profamcod where famcod = :0"),
            QStringLiteral("select distinct famcod as CodFam, famdes as Descrição from fam join pro on famcod = profamcod "
                           "where cast(famdes as varchar(40)) like :0 order by famdes"));
    // The inner joins leave only products that are available for sale in the company and have a
    // packaging of type 'P'. Brands are joined with left join, so a product without one is still
    // found. The list stops at 100 rows, so a wide pattern shows just the first names in order.
    TCriadorLookup *pro = proprio(
        EditProCod, {EditProDes, EditUveDes}, bbPro,
        // parameters bind in the order they appear: the code or pattern first, the company after
        QStringLiteral("select prodes, uvedes from pro join est on estprocod = procod and estdispven = 'S' "
                       "join uve on uveprocod = procod and uvetipo = 'P' left join marcas on marcascod = promarcascod "
                       "where procod = :0 and estempparcod = :1"),
        QStringLiteral("select procod as Código, prodes as Descrição, uvedes as Embalagem, uvecodbar as Cod_Barra, proref as Referência, "
                       "marcasdes as Marca from pro join est on estprocod = procod and estdispven = 'S' "
                       "join uve on uveprocod = procod and uvetipo = 'P' left join marcas on marcascod = promarcascod "
                       "where prodes like :0 and estempparcod = :1 order by prodes limit 100"),
        true);
    // Fills ":1", the company, in both product queries; without it that mark would have no value.
    pro->ParametrosAdicionais = {EmpresaAtual};
    simples(EditMarcaCod, EditMarcaDes, bbMarca, "marcas", "marcascod", "marcasdes");
    simples(EditAppCod, EditAppDes, bbApp, "app", "appcod", "appdes");
    {
        TCriadorLookup *uf = TCriadorLookup::Create(EditUFSigla, {EditUFDes}, bbUF, TCriadorSQL(QStringLiteral("uf"), QStringLiteral("ufsigla"),
                                                                                                 QStringLiteral("ufdes")).Provedor());
        // The key is a pair of letters, which a numbers-only edit would not take.
        uf->SomenteNumeros = false;
        m_lookups << uf;
    }
    // Code and name come from par, and the join with emp keeps only those registered as companies.
    // Several may be chosen.
    proprio(EditEmpCod, {EditEmpDes}, bbEmp, QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod = :0"),
            QStringLiteral("select parcod as Código, pardes as Descricao from emp join par on parcod = empparcod "
                           "where cast(pardes as varchar(254)) like :0 order by pardes"),
            true);
    // Built like the company lookup but with a single choice, since both the filter and the book
    // restriction take one representative.
    proprio(EditRCACod, {EditRCADes}, bbRCA, QStringLiteral("select pardes as Descrição from rca join par on parcod = rcaparcod where parcod = :0"),
            QStringLiteral("select parcod as Código, pardes as Descrição from rca join par on parcod = rcaparcod "
                           "where cast(pardes as varchar(254)) like :0 order by pardes"));
    simples(EditGrupoCliCod, EditGrupoCliDes, bbGrupoCli, "cliente_grupo", "cg_codigo", "cg_descricao");
    // the books: those of the representative's and/or group's customers when one is given
    TCriadorLookup *lp = TCriadorLookup::Create(EditLPCod, {EditLPDes}, bbLP, [this](QWidget *, int tipo, QString &sql) {
        // The customer restriction is added to the description query as well as to the list, so a
        // typed book outside it finds no description. The added text starts with "and": it has to
        // follow an existing where condition and stand before the order by.
        if (tipo == slDescricao) sql = QStringLiteral("select lpdes as Descrição from lp where lpcod = :0") + juncaoClientes();
        else if (tipo == slLista)
            sql = QStringLiteral("select lpcod as Código, lpdes as Descrição from lp where cast(lpdes as varchar(254)) like :0")
                  + juncaoClientes() + QStringLiteral(" order by lpdes");
    });
    // Several books may be chosen; Filtros passes them on as a list.
    lp->MultiplaSelecao = true;
    m_lookups << lp;
    // the representative and the group bind their codes after the lookup's own (":1", ":2")
    auto atualizarParametrosLivro = [this, lp] {
        QVariantList v;
        // The order is fixed by juncaoClientes: representative first as ":1", group second as
        // ":2". An empty edit gives 0, which switches that condition off.
        v << codigoInteiro(Lookup(EditRCACod)) << codigoInteiro(Lookup(EditGrupoCliCod));
        lp->ParametrosAdicionais = v;
    };
    // Run once now so that the book queries have both values, 0 and 0, before anything is typed.
    atualizarParametrosLivro();
    // choosing a representative or a customer group from its list clears the book choice (a
    // list given up, or a code typed, keeps it)
    for (QLineEdit *e : {EditRCACod, EditGrupoCliCod}) {
        // The result is used without a null test, so the lookups of both edits must have been
        // created above.
        Lookup(e)->DefinirEditsDependentes({EditLPCod, EditLPDes}, true);
        // textChanged also fires when the program sets or clears the text, so a choice from the
        // list and Limpar refresh the parameters just as typing does.
        connect(e, &QLineEdit::textChanged, this, atualizarParametrosLivro);
    }
    // Comes last because it touches edits, boxes and combos from all three groups, which must
    // exist by then.
    Limpar();
}

QString TFrameFormPrecoFiltros::juncaoClientes() const
{
    // With both codes at 0 the first test holds and all books pass. Otherwise a book needs at
    // least one customer who is active, has town, cliracod and cliloccod filled, and meets both
    // conditions at once. For representative 7 and group 0, that customer must have 7 in
    // clircaparcod or in a clirca row, and the group is ignored. Using exists rather than a join
    // keeps each book to one row. The outer query must call its table lp, because the text refers
    // to lp.lpcod.
    return QStringLiteral(" and ((:1 = 0 and :2 = 0) or exists (select 1 from clilp cl join cli on cli.cliparcod = cl.clilpcliparcod"
                          " join par pc on pc.parcod = cli.cliparcod where cl.clilplpcod = lp.lpcod and cl.clilplpcod > 0"
                          " and pc.parsit = 'A' and coalesce(pc.parmuncod, 0) > 0 and coalesce(cli.cliracod, 0) > 0"
                          " and coalesce(cli.cliloccod, 0) > 0"
                          " and (:1 = 0 or cli.clircaparcod = :1 or exists (select 1 from clirca cr where cr.clircacliparcod = cli.cliparcod"
                          " and cr.clircarcaparcod = :1)) and (:2 = 0 or cli.cli_cg_codigo = :2)))");
}

TCriadorLookup *TFrameFormPrecoFiltros::Lookup(QLineEdit *codigo) const
{
    // Compares the edit's address, not its name. An edit that carries no lookup, such as a
    // description, gives null.
    for (TCriadorLookup *l : m_lookups)
        if (l->Controle == codigo) return l;
    return nullptr;
}

void TFrameFormPrecoFiltros::Limpar()
{
    // Descriptions are cleared along with their codes, so no name stays behind without its code.
    for (QLineEdit *e : {EditForn, EditFamCod, EditDepCod, EditSecpCod, EditCatCod, EditScatCod, EditProCod, EditMarcaCod, EditUFSigla,
                         EditLPCod, EditEmpCod, EditRCACod, EditGrupoCliCod, EditAppCod, EditForDes, EditFamDes, EditDepDes, EditSecpDes,
                         EditCatDes, EditScatDes, EditProDes, EditUveDes, EditMarcaDes, EditUFDes, EditLPDes, EditEmpDes, EditRCADes,
                         EditGrupoCliDes, EditAppDes, FrameValorMinMax1->EditVlIni, FrameValorMinMax1->EditVlFim})
        e->clear();
    // A ticked box makes Filtros leave the period out. The dates in the pickers are not reset and
    // count again once the box is unticked.
    CBQ->setChecked(true);
    checkUltAltPreco->setChecked(true);
    // Index 0 is "Sem Filtro" in cbCPA and cbCPB, which turns the comparison off. In the other
    // combos it is a real choice, without effect while no value is entered.
    for (QComboBox *c : {cbProd, cbAlteracaoPreco, cbPrecoCampo, cbCPA, cbCPB, cbCPOperador, FrameValorMinMax1->cbFlag}) c->setCurrentIndex(0);
}

void TFrameFormPrecoFiltros::Habilitar(bool habilitado)
{
    // Disabling the group also disables everything inside it. The price and book boxes themselves
    // are not switched, only those controls of theirs that the lists below name.
    GroupSelect->setEnabled(habilitado);
    // Descriptions and code edits go in separate calls because each call takes a single colour:
    // the tooltip base colour here, white for the edits that are typed in.
    HabilitarControlesCor({EditForDes, EditDepDes, EditSecpDes, EditCatDes, EditScatDes, EditFamDes, EditProDes, EditUveDes, EditMarcaDes,
                           EditAppDes, EditUFDes, EditEmpDes, EditRCADes, EditGrupoCliDes, EditLPDes},
                          habilitado, palette().color(QPalette::ToolTipBase));
    HabilitarControles({bbForn, bbDepP, bbSec, bbCat, bbSCat, bbFam, bbPro, bbMarca, bbApp, bbRCA, CBQ, checkUltAltPreco, cbProd,
                        cbAlteracaoPreco, cbPrecoCampo, cbCPA, cbCPB, cbCPOperador, FrameValorMinMax1->cbFlag},
                       habilitado);
    HabilitarControlesCor({EditForn, EditDepCod, EditSecpCod, EditCatCod, EditScatCod, EditFamCod, EditProCod, EditMarcaCod, EditAppCod,
                           EditUFSigla, FrameValorMinMax1->EditVlIni, FrameValorMinMax1->EditVlFim, DTI_Prod, DTF_Prod, DTI_Preco,
                           DTF_Preco, EditEmpCod, EditLPCod},
                          habilitado, Qt::white);
}

TFiltrosPrecificacao TFrameFormPrecoFiltros::Filtros() const
{
    TFiltrosPrecificacao f;
    // Products, companies and books are lists; the remaining codes are single values with 0 for
    // none. An unreadable code arrives as -1 in either form.
    f.produtos = codigosInteiros(Lookup(EditProCod));
    f.familia = codigoInteiro(Lookup(EditFamCod));
    f.subcategoria = codigoInteiro(Lookup(EditScatCod));
    f.categoria = codigoInteiro(Lookup(EditCatCod));
    f.secao = codigoInteiro(Lookup(EditSecpCod));
    f.departamento = codigoInteiro(Lookup(EditDepCod));
    f.marca = codigoInteiro(Lookup(EditMarcaCod));
    f.aplicacao = codigoInteiro(Lookup(EditAppCod));
    f.fornecedor = codigoInteiro(Lookup(EditForn));
    // The pair is set only with the box unticked; otherwise the field keeps its initial state. The
    // date of the last price change follows the same rule.
    if (!CBQ->isChecked()) f.dataUltimaEntrada = std::pair{DTI_Prod->date(), DTF_Prod->date()};
    if (!checkUltAltPreco->isChecked()) f.dataAlteracaoPreco = std::pair{DTI_Preco->date(), DTF_Preco->date()};
    // "Entre:" takes both values; one alone adds no range
    const bool entre = FrameValorMinMax1->entre();
    // With "Entre:" chosen, "10" and an empty second edit give no range at all, rather than one
    // open at the end. Other choices leave it to the frame to say whether it is filled.
    const bool faixa = entre ? !FrameValorMinMax1->EditVlIni->text().isEmpty() && !FrameValorMinMax1->EditVlFim->text().isEmpty()
                             : FrameValorMinMax1->Preenchido();
    if (faixa) {
        // The index is the enum value, so "Preço Ideal" at index 2 becomes value 2. A combo
        // without a current item reports -1, which max turns into the first choice.
        f.campoFaixa = static_cast<TValorFiltroPreco>(std::max(0, cbPrecoCampo->currentIndex()));
        f.faixa = static_cast<TFaixaValor>(std::max(0, FrameValorMinMax1->cbFlag->currentIndex()));
        // Both texts are converted whatever the kind of range; with a kind other than "Entre:" the
        // second may be empty.
        f.faixaDe = TextoParaValor(FrameValorMinMax1->EditVlIni->text());
        f.faixaAte = TextoParaValor(FrameValorMinMax1->EditVlFim->text());
    }
    // Both sides must name a value: with one still at "Sem Filtro" no comparison is set, and the
    // operator chosen is ignored.
    if (cbCPA->currentIndex() > 0 && cbCPB->currentIndex() > 0) {
        // Takes off the place of "Sem Filtro": "Preço Futuro" has index 2 here and becomes value
        // 1, the same that cbPrecoCampo yields for it.
        f.comparaA = static_cast<TValorFiltroPreco>(cbCPA->currentIndex() - 1);
        f.comparaB = static_cast<TValorFiltroPreco>(cbCPB->currentIndex() - 1);
        f.operador = static_cast<TOperadorComparacao>(std::max(0, cbCPOperador->currentIndex()));
    }
    f.empresas = codigosInteiros(Lookup(EditEmpCod));
    // Read from the edit itself, since the state is text and codigosInteiros would turn "SP" into
    // -1.
    f.uf = EditUFSigla->text().trimmed();
    f.livros = codigosInteiros(Lookup(EditLPCod));
    f.rca = codigoInteiro(Lookup(EditRCACod));
    f.grupoCliente = codigoInteiro(Lookup(EditGrupoCliCod));
    return f;
}
