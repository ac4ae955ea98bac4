/*
 * Collects the filters of four report pages and sends them as a request to the report reader. The
 * constructor builds the pages; trio adds each code row, names its edit from a prefix and a page
 * suffix, and records its two SELECTs in m_sql, from which ObterSQLPesquisa answers the lookups. A
 * print button finds its edits by those names, has a Pedido function build the request and passes
 * it to imprimir, which shows the request's own message or starts the reader. The names therefore
 * tie the constructor to the click methods.
 */
#include "reports/FormGerencial.h"

#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "reports/PainelGerencial.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TSQLGerencial = QPair<QString, QString>;

// A party of a role: describe and list, inactive parties left out.
TSQLGerencial Parte(const char *tabela, const char *coluna)
{
    // The role is an inner join: Parte("rca", "rcaparcod") gives "join rca on parcod = rcaparcod",
    // so a party with no row in rca is found neither by code nor in the list. Table and column are
    // literals of this file placed in the text, while the typed value stays the parameter ":0".
    const QString t = QString::fromLatin1(tabela), c = QString::fromLatin1(coluna);
    return {QStringLiteral("select pardes from par join %1 on parcod = %2 where parcod=:0 and parsit<>'I'").arg(t, c),
            QStringLiteral("select parcod as Código,pardes as Razão, parfan as Fantasia,cast(mundes||'-'||munufsigla as varchar(40)) as Município "
                           "from par join %1 on parcod=%2 join mun on parmuncod=muncod where pardes like :0 and parsit<>'I' order by pardes;")
                .arg(t, c)};
}

// A register of one table: its description by code, its code and description by description.
TSQLGerencial Cadastro(const char *tabela, const char *codigo, const char *descricao)
{
    // Cadastro("fam", "famcod", "famdes") gives "select famdes from fam where famcod=:0" and a
    // list of both columns filtered and sorted by famdes.
    const QString t = QString::fromLatin1(tabela), c = QString::fromLatin1(codigo), d = QString::fromLatin1(descricao);
    return {QStringLiteral("select %1 from %2 where %3=:0").arg(d, t, c),
            QStringLiteral("select %1 as Código,%2 as Descrição from %3 where %2 like :0 order by %2;").arg(c, d, t)};
}

TSQLGerencial CestaBasica()
{
    // Both SELECTs share these joins, so they draw on the same products: those in est whose
    // application has the sigla 'CB' and that have a uve row of type 'P'. The trailing space
    // separates the text from the "where" added to it.
    const QString juncoes = QStringLiteral("from est join app on estappcod=appcod and appsigla='CB' join pro on estprocod=procod "
                                           "join marcas on promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P' ");
    return {QStringLiteral("select prodes ") + juncoes + QStringLiteral("where procod=:0"),
            QStringLiteral("select procod as Código, cast(prodes as varchar(100)) as Descrição, uvedes as \"Embalagem\", uveun as \"Un\", "
                           "uvemult as \"Mult\" ")
                + juncoes + QStringLiteral("where prodes like :0 order by prodes ")};
}

// The edit keeps Qt's default date until the constructor sets the period at its end.
QDateEdit *Data(QWidget *pai, const char *nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QPushButton *BotaoImprimir(QWidget *pai, const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("&Imprimir"), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

TFormGerencial::TFormGerencial(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFormGerencial"));
    setWindowTitle(QStringLiteral("["));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    Panel5 = new QLabel(QStringLiteral("GERENCIAL [V14.02.15.1]"), corpo());
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setAlignment(Qt::AlignCenter);
    layout->addWidget(Panel5);
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl);
    PageVendas = new QTabWidget(PageControl);
    PageEstoque = new QTabWidget(PageControl);
    PageControl->addTab(PageVendas, QStringLiteral("Minhas Vendas"));
    PageControl->addTab(PageEstoque, QStringLiteral("Estoque"));

    // These four pairs serve more than one page; building them once keeps a code described the
    // same way on each.
    const TSQLGerencial empresa = Parte("emp", "empparcod"), vendedor = Parte("rca", "rcaparcod"), fornecedor = Parte("forn", "forparcod"),
               departamento = Cadastro("depp", "deppcod", "deppdes");

    // accumulated sales
    auto *venAcum = new QWidget(PageVendas);
    auto *g = new QGridLayout(venAcum);
    g->addWidget(new QLabel(QStringLiteral("Período"), venAcum), 0, 0);
    D1VenAcum = Data(venAcum, "D1VenAcum");
    D2VenAcum = Data(venAcum, "D2VenAcum");
    g->addWidget(D1VenAcum, 0, 1);
    g->addWidget(D2VenAcum, 0, 2);
    // trio puts its row at the grid's current row count, so the order of the calls is the order on
    // screen: the dates hold row 0, Empresa gets row 1 and Grupo.Cli, the thirteenth, row 13.
    trio(venAcum, g, QStringLiteral("Empresa"), QStringLiteral("Emp"), QStringLiteral("VenAcum"), empresa);
    trio(venAcum, g, QStringLiteral("Supervisor"), QStringLiteral("Sup"), QStringLiteral("VenAcum"), Parte("supervisor", "supparcod"));
    trio(venAcum, g, QStringLiteral("Cat.Vendedor"), QStringLiteral("CR"), QStringLiteral("VenAcum"), Cadastro("cr", "crcod", "crdes"));
    trio(venAcum, g, QStringLiteral("Vendedor"), QStringLiteral("RCA"), QStringLiteral("VenAcum"), vendedor);
    trio(venAcum, g, QStringLiteral("Fornecedor"), QStringLiteral("Forn"), QStringLiteral("VenAcum"), fornecedor);
    trio(venAcum, g, QStringLiteral("Departamento"), QStringLiteral("DepP"), QStringLiteral("VenAcum"), departamento);
    trio(venAcum, g, QStringLiteral("Seção"), QStringLiteral("SecP"), QStringLiteral("VenAcum"), Cadastro("secp", "secpcod", "secpdes"));
    trio(venAcum, g, QStringLiteral("Categoria"), QStringLiteral("Cat"), QStringLiteral("VenAcum"), Cadastro("cat", "catcod", "catdes"));
    trio(venAcum, g, QStringLiteral("SubCategoria"), QStringLiteral("SCat"), QStringLiteral("VenAcum"), Cadastro("scat", "scatcod", "scatdes"));
    trio(venAcum, g, QStringLiteral("Marca"), QStringLiteral("Marca"), QStringLiteral("VenAcum"), Cadastro("marcas", "marcascod", "marcasdes"));
    trio(venAcum, g, QStringLiteral("Família"), QStringLiteral("Fam"), QStringLiteral("VenAcum"), Cadastro("fam", "famcod", "famdes"));
    trio(venAcum, g, QStringLiteral("Localidade"), QStringLiteral("Loc"), QStringLiteral("VenAcum"), Cadastro("loc", "loccod", "locdes"));
    trio(venAcum, g, QStringLiteral("Grupo.Cli"), QStringLiteral("GrupoCli"), QStringLiteral("VenAcum"),
         Cadastro("cliente_grupo", "cg_codigo", "cg_descricao"));
    // Taken after the last trio, this is 14: the presentation goes in row 14, the classification
    // in 15 and the button in 16.
    int linha = g->rowCount();
    g->addWidget(new QLabel(QStringLiteral("Apresentação"), venAcum), linha, 0);
    cbAprVenAcum = new QComboBox(venAcum);
    cbAprVenAcum->setObjectName(QStringLiteral("cbAprVenAcum"));
    cbAprVenAcum->addItems(ApresentacoesVendasAcumuladas());
    // Index 3 is the fourth entry. The click method sends the index and not the text, so the order
    // of this list is part of the request.
    cbAprVenAcum->setCurrentIndex(3);
    g->addWidget(cbAprVenAcum, linha, 1);
    g->addWidget(new QLabel(QStringLiteral("Classificação"), venAcum), ++linha, 0);
    cbClassifVenAcum = new QComboBox(venAcum);
    cbClassifVenAcum->setObjectName(QStringLiteral("cbClassifVenAcum"));
    // Here too the position is what is sent: 0 for the alphabetical order, 1 for the order by
    // share.
    cbClassifVenAcum->addItems({QStringLiteral("Alfabética"), QStringLiteral("MAOIR participação")});
    g->addWidget(cbClassifVenAcum, linha, 1);
    bbImprVenAcum = BotaoImprimir(venAcum, "bbImprVenAcum");
    g->addWidget(bbImprVenAcum, ++linha, 2);
    PageVendas->addTab(venAcum, QStringLiteral("Vendas Acumuladas"));

    // commission
    auto *comiss = new QWidget(PageVendas);
    g = new QGridLayout(comiss);
    g->addWidget(new QLabel(QStringLiteral("Período"), comiss), 0, 0);
    D1Comiss = Data(comiss, "D1Comiss");
    D2Comiss = Data(comiss, "D2Comiss");
    g->addWidget(D1Comiss, 0, 1);
    g->addWidget(D2Comiss, 0, 2);
    trio(comiss, g, QStringLiteral("Empresa"), QStringLiteral("Emp"), QStringLiteral("Comiss"), empresa);
    trio(comiss, g, QStringLiteral("Vendedor"), QStringLiteral("RCA"), QStringLiteral("Comiss"), vendedor);
    linha = g->rowCount();
    g->addWidget(new QLabel(QStringLiteral("Apresentação"), comiss), linha, 0);
    CBAprComiss = new QComboBox(comiss);
    CBAprComiss->setObjectName(QStringLiteral("CBAprComiss"));
    // "Detalhado" has to stay at index 1, the value bbImprComissClick compares with.
    CBAprComiss->addItems({QStringLiteral("Resumo"), QStringLiteral("Detalhado")});
    g->addWidget(CBAprComiss, linha, 1);
    bbImprComiss = BotaoImprimir(comiss, "bbImprComiss");
    g->addWidget(bbImprComiss, ++linha, 2);
    // The button is in row 4, so the empty row 5 takes the spare height and keeps the controls
    // together at the top.
    g->setRowStretch(linha + 1, 1);
    PageVendas->addTab(comiss, QStringLiteral("Comissão de Vendas"));

    // stock position
    auto *posEst = new QWidget(PageEstoque);
    g = new QGridLayout(posEst);
    // An empty QGridLayout already counts one row, so on a page without dates the first trio lands
    // in row 1 and row 0 stays empty.
    trio(posEst, g, QStringLiteral("Empresa"), QStringLiteral("Emp"), QStringLiteral("PosEst"), empresa);
    trio(posEst, g, QStringLiteral("Fornecedor"), QStringLiteral("Forn"), QStringLiteral("PosEst"), fornecedor);
    trio(posEst, g, QStringLiteral("Aplicação"), QStringLiteral("App"), QStringLiteral("PosEst"), Cadastro("app", "appcod", "appdes"));
    trio(posEst, g, QStringLiteral("Departamento"), QStringLiteral("DepP"), QStringLiteral("PosEst"), departamento);
    bbImprPosEst = BotaoImprimir(posEst, "bbImprPosEst");
    g->addWidget(bbImprPosEst, g->rowCount(), 2);
    // With the button already placed in row 5, the row count is now 6, the empty row below it that
    // takes the spare height.
    g->setRowStretch(g->rowCount(), 1);
    PageEstoque->addTab(posEst, QStringLiteral("Posição de Estoque"));

    // technical sheet
    auto *ficha = new QWidget(PageEstoque);
    g = new QGridLayout(ficha);
    trio(ficha, g, QStringLiteral("Empresa"), QStringLiteral("Emp"), QStringLiteral("FichaTec"), empresa);
    trio(ficha, g, QStringLiteral("Produto (Cesta Básica)"), QStringLiteral("Pro"), QStringLiteral("FichaTec"), CestaBasica());
    bbImprFichaTec = BotaoImprimir(ficha, "bbImprFichaTec");
    g->addWidget(bbImprFichaTec, g->rowCount(), 2);
    g->setRowStretch(g->rowCount(), 1);
    PageEstoque->addTab(ficha, QStringLiteral("Ficha Técnica"));

    PageControl->setCurrentIndex(0);
    connect(bbImprVenAcum, &QPushButton::clicked, this, &TFormGerencial::bbImprVenAcumClick);
    connect(bbImprComiss, &QPushButton::clicked, this, &TFormGerencial::bbImprComissClick);
    connect(bbImprPosEst, &QPushButton::clicked, this, &TFormGerencial::bbImprPosEstClick);
    connect(bbImprFichaTec, &QPushButton::clicked, this, &TFormGerencial::bbImprFichaTecClick);

    // One call serves both sales pages, so they open with the same period: the first date starts
    // it, the second ends it. It has to follow the creation of the four date edits.
    const QPair<QDate, QDate> mes = MesServidor();
    for (QDateEdit *d : {D1VenAcum, D1Comiss}) d->setDate(mes.first);
    for (QDateEdit *d : {D2VenAcum, D2Comiss}) d->setDate(mes.second);
}

// Adds one lookup row: label, code, list button and description. The prefix "Emp" with the suffix
// "VenAcum" names them EditEmpVenAcum, bbEmpVenAcum and EditEmpDesVenAcum, and the click methods
// rely on the first of these. The prefix and suffix together must be unique in the window.
QLineEdit *TFormGerencial::trio(QWidget *aba, QGridLayout *grade, const QString &rotulo, const QString &prefixo, const QString &sufixo,
                                const QPair<QString, QString> &sql)
{
    const int linha = grade->rowCount();
    grade->addWidget(new QLabel(rotulo, aba), linha, 0);
    auto *codigo = new QLineEdit(aba);
    codigo->setObjectName(QStringLiteral("Edit") + prefixo + sufixo);
    auto *botao = new QToolButton(aba);
    botao->setObjectName(QStringLiteral("bb") + prefixo + sufixo);
    botao->setText(QStringLiteral("..."));
    botao->setToolTip(QStringLiteral("Listagem de Produtos"));
    auto *descricao = new QLineEdit(aba);
    descricao->setObjectName(QStringLiteral("Edit") + prefixo + QStringLiteral("Des") + sufixo);
    descricao->setReadOnly(true);
    // The description is only an output, so Tab and the mouse pass it by.
    descricao->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(codigo, linha, 1);
    grade->addWidget(botao, linha, 2);
    grade->addWidget(descricao, linha, 3);
    // Recorded before the lookup is created, so the callback finds the pair however early it is
    // asked.
    m_sql.insert(codigo, sql);
    // The callback answers through the texto reference, choosing the SELECT by the edit that asks;
    // one callback body thus serves every row.
    TCriadorLookup::Create(codigo, {descricao}, botao, [this](QWidget *sender, int tipo, QString &texto) { texto = ObterSQLPesquisa(sender, tipo); });
    return codigo;
}

QString TFormGerencial::ObterSQLPesquisa(QWidget *edit, int tipo) const
{
    const auto i = m_sql.constFind(edit);
    if (i == m_sql.constEnd()) return {};
    // The first of the pair describes a typed code, the second fills the list. Another type gets
    // an empty text, as does an edit that trio did not register.
    return tipo == slDescricao ? i->first : tipo == slLista ? i->second : QString();
}

// findChild searches all levels below the window, so the page suffix is what tells the four "Emp"
// edits apart. The result is null when no QLineEdit has the name.
QLineEdit *TFormGerencial::Edit(const QString &nome) const { return findChild<QLineEdit *>(nome); }

void TFormGerencial::FormShow(QObject *sender) { TFormBase::FormShow(sender); }

void TFormGerencial::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        // tecla is a reference, so the caller sees the key cleared. This comes before the
        // question: Escape is consumed whatever the answer, and the base method does not receive
        // it. Only mrNo keeps the window open.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrNo) return;
        close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormGerencial::imprimir(const TPedidoGerencial &pedido)
{
    // The request carries its own verdict: when it is not valid, mensagem says why and campo names
    // the edit to correct. That edit gets the focus with its text selected, so typing replaces it;
    // a name without a matching QLineEdit leaves the focus alone.
    if (!pedido.valido()) {
        MostrarMensagem(pedido.mensagem, tmInformacao);
        if (QLineEdit *e = Edit(pedido.campo)) {
            e->setFocus();
            e->selectAll();
        }
        return;
    }
    try {
        // The address is built inside the try as well, so a failure in building it or in starting
        // the reader is shown here and the window stays open with its filters.
        IniciarLeitorGerencial(EnderecoLeitorGerencial(EmpresaAtual, pedido.relatorio, pedido.parametros));
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}

void TFormGerencial::bbImprVenAcumClick()
{
    TFiltrosVendasAcumuladas f;
    f.de = D1VenAcum->date();
    f.ate = D2VenAcum->date();
    // The prefixes must match those given to trio in the constructor, letter for letter: "DepP"
    // finds EditDepPVenAcum. Edit answers null for an unknown name and its result is used at once,
    // so a row renamed or removed there has to be changed here too.
    auto texto = [this](const char *prefixo) { return Edit(QStringLiteral("Edit") + QString::fromLatin1(prefixo) + QStringLiteral("VenAcum"))->text(); };
    f.empresa = texto("Emp");
    f.supervisor = texto("Sup");
    f.categoriaVendedor = texto("CR");
    f.vendedor = texto("RCA");
    f.fornecedor = texto("Forn");
    f.departamento = texto("DepP");
    f.secao = texto("SecP");
    f.categoria = texto("Cat");
    f.subcategoria = texto("SCat");
    f.marca = texto("Marca");
    f.familia = texto("Fam");
    f.localidade = texto("Loc");
    f.grupoCliente = texto("GrupoCli");
    f.apresentacao = cbAprVenAcum->currentIndex();
    f.classificacao = cbClassifVenAcum->currentIndex();
    // The codes go into the filters as typed, blank ones included; the check comes from the
    // request, which imprimir tests before starting anything.
    imprimir(PedidoVendasAcumuladas(f, UsuarioGerencial()));
}

void TFormGerencial::bbImprComissClick()
{
    // The presentation becomes a yes or no here: index 1, "Detalhado", gives true, and "Resumo"
    // gives false.
    imprimir(PedidoComissao(D1Comiss->date(), D2Comiss->date(), Edit(QStringLiteral("EditEmpComiss"))->text(),
                            Edit(QStringLiteral("EditRCAComiss"))->text(), CBAprComiss->currentIndex() == 1, UsuarioGerencial()));
}

void TFormGerencial::bbImprPosEstClick()
{
    // Four texts in a row have the same type, so the compiler would not notice a swap: the order
    // is company, supplier, application, department.
    imprimir(PedidoPosicaoEstoque(Edit(QStringLiteral("EditEmpPosEst"))->text(), Edit(QStringLiteral("EditFornPosEst"))->text(),
                                  Edit(QStringLiteral("EditAppPosEst"))->text(), Edit(QStringLiteral("EditDepPPosEst"))->text(), UsuarioGerencial()));
}

void TFormGerencial::bbImprFichaTecClick()
{
    // Only the two code edits are read; the descriptions beside them are for the user and take no
    // part in the request.
    imprimir(PedidoFichaTecnica(Edit(QStringLiteral("EditEmpFichaTec"))->text(), Edit(QStringLiteral("EditProFichaTec"))->text(), UsuarioGerencial()));
}
