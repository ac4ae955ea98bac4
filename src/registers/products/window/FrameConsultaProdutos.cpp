/*
 * Lets the user query products in two frames, a filtered product listing and a lot statement for
 * one product over a period, and offers a plain product list for printing. In both frames a button
 * click runs under ExecutarTratandoExcecao and calls a method that closes the frame's own dataset,
 * sets its parameters and reopens it; a TFonteDados carries the rows to the grid. The listing
 * prints from an open result and exports by running the query first if necessary. The statement
 * needs CodigoProduto to be set before it can select, while its printout works from the product
 * and dates alone.
 */
#include "registers/products/window/FrameConsultaProdutos.h"

#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ExtratoLote.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// Prints without a filter. The inner join leaves out products whose brand code has no match in
// marcas, and the captions come from the column aliases.
void ListarProdutos()
{
    ImprimirListagem(nullptr, QStringLiteral("Produtos"),
                     QStringLiteral("select procod,cast(prodes as varchar(50)) as Descrição,marcasdes as SubSegmento from pro "
                                    "join marcas on promarcascod=marcascod order by Descrição"));
}

namespace {

// One code filter of the listing. sqlDescricao receives the code as :0 and returns its
// description; sqlLista receives a description pattern for "like" and returns code and
// description, in that order.
struct FiltroCodigoListagem {
    const char *rotulo, *nome, *botao, *descricao, *sqlDescricao, *sqlLista;
};
// The order here is the order of the rows on the filter tab, and the edit names are the ones
// Filtros() reads. The supplier queries accept just partners that have a row in fpe; "distinct" is
// needed there because the join repeats a partner for each of its fpe rows.
const FiltroCodigoListagem kFiltrosListagem[] = {
    {"Fornecedor", "EditRelForn", "bbRelForn", "EditRelFornDes",
     "select pardes from par where parcod = :0 and exists (select 1 from fpe where fpeforparcod = parcod)",
     "select distinct parcod, pardes from par join fpe on fpeforparcod = parcod where pardes like :0 order by pardes"},
    {"Departamento", "EditRelDepp", "bbRelDepp", "EditRelDeppDes", "select deppdes from depp where deppcod = :0",
     "select deppcod, deppdes from depp where deppdes like :0 order by deppdes"},
    {"Seção", "EditRelSecp", "bbRelSecp", "EditRelSecpDes", "select secpdes from secp where secpcod = :0",
     "select secpcod, secpdes from secp where secpdes like :0 order by secpdes"},
    {"Categoria", "EditRelCat", "bbRelCat", "EditRelCatDes", "select catdes from cat where catcod = :0",
     "select catcod, catdes from cat where catdes like :0 order by catdes"},
    {"SubCategoria", "EditRelScat", "bbRelScat", "EditRelScatDes", "select scatdes from scat where scatcod = :0",
     "select scatcod, scatdes from scat where scatdes like :0 order by scatdes"},
    {"Cat. Comissão", "EditRelCe", "bbRelCe", "EditRelCeDes", "select cedes from ce where cecod=:0",
     "select cecod,cedes from ce where cedes like :0  order by cedes"},
    {"Aplicação", "EditRelApp", "bbRelApp", "EditRelAppDes", "select appdes from app where appcod = :0",
     "select appcod, appdes from app where appdes like :0 order by appdes"},
    {"Família", "EditRelFam", "bbRelFam", "EditRelFamDes", "select famdes from fam where famcod=:0",
     "select famcod,famdes from fam where famdes like :0 order by famdes"},
};

// Used by both frames. Buttons line up in the order of the calls, and an "&" in the text marks the
// shortcut letter.
QPushButton *BotaoConsultaProdutos(QWidget *pai, QHBoxLayout *l, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

} // namespace

// ---------------------------------------------------------------- listing

TFrameListagemProdutos::TFrameListagemProdutos(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrameListagemProdutos"));
    auto *l = new QVBoxLayout(this);
    Abas = new QTabWidget(this);
    Abas->setObjectName(QStringLiteral("PageControlConsulta"));
    auto *filtros = new QWidget;
    auto *g = new QGridLayout(filtros);
    int linha = 0;
    // the four classification levels, tied by their own lookup below
    const QStringList niveis = {QStringLiteral("EditRelDepp"), QStringLiteral("EditRelSecp"), QStringLiteral("EditRelCat"),
                                QStringLiteral("EditRelScat")};
    // Indexed by the position in niveis: 0 department, 1 section, 2 category, 3 subcategory. The
    // loop fills them as it meets those rows.
    QLineEdit *codigos[4] = {}, *descricoes[4] = {};
    QToolButton *botoesNivel[4] = {};
    for (const FiltroCodigoListagem &f : kFiltrosListagem) {
        auto *codigo = new QLineEdit(filtros);
        codigo->setObjectName(QString::fromLatin1(f.nome));
        // Eight digits at most, so the largest code, 99999999, still fits the int that toInt()
        // returns.
        codigo->setMaxLength(8);
        TCompCtrl::Create(codigo)->SomenteNumeros();
        auto *lista = new QToolButton(filtros);
        lista->setObjectName(QString::fromLatin1(f.botao));
        lista->setText(QStringLiteral("..."));
        // The button and the description stay out of the tab order, so the keyboard goes from code
        // to code.
        lista->setFocusPolicy(Qt::NoFocus);
        auto *des = new QLineEdit(filtros);
        des->setObjectName(QString::fromLatin1(f.descricao));
        des->setReadOnly(true);
        des->setFocusPolicy(Qt::NoFocus);
        // Filtros() finds the edits by name through this map.
        m_edits.insert(codigo->objectName(), codigo);
        g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), filtros), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(lista, linha, 2);
        g->addWidget(des, linha, 3);
        ++linha;
        // The four classification levels are only collected here. For example "EditRelSecp" gives
        // n = 1, while "EditRelForn" gives -1 and goes on. The "continue" keeps the generic
        // handlers off these levels, which would otherwise respond twice, once here and once
        // through their shared lookup.
        if (const qsizetype n = niveis.indexOf(codigo->objectName()); n >= 0) {
            codigos[n] = codigo;
            descricoes[n] = des;
            botoesNivel[n] = lista;
            continue;
        }
        // Converted to strings that the handlers capture by value, since the handlers run long
        // after the loop has ended.
        const QString sqlDescricao = QString::fromUtf8(f.sqlDescricao), sqlLista = QString::fromUtf8(f.sqlLista);
        // the code typed is described by its register (bound), or listed from the button
        connect(codigo, &QLineEdit::editingFinished, this, [codigo, des, sqlDescricao] {
            // Empty text and zero both give c = 0, which clears the description without a query.
            const int c = codigo->text().trimmed().toInt();
            des->setText(c > 0 ? ValorTexto(SelecionarValor(sqlDescricao, c)) : QString());
        });
        connect(lista, &QToolButton::clicked, this,
                [codigo, des, sqlLista] { ExecutarTratandoExcecao([&] { PesquisarCodigoSemFonte({codigo}, {des}, sqlLista, false); }); });
    }
    // Has to follow the loop, which fills the arrays. If a name in niveis had no row in
    // kFiltrosListagem, its three pointers would still be null here.
    Departamentalizacao = new TCriadorLookUpDepartamentalizacao(codigos[0], descricoes[0], botoesNivel[0], codigos[1], descricoes[1], botoesNivel[1],
                                                                codigos[2], descricoes[2], botoesNivel[2], codigos[3], descricoes[3], botoesNivel[3], this);
    ComboTipoForn = new QComboBox(filtros);
    ComboTipoForn->setObjectName(QStringLiteral("ComboRelTipoForn"));
    // Filtros() casts the selected index straight to the TipoFornecedor enum, so these items must
    // keep the enum's order.
    ComboTipoForn->addItems({QStringLiteral("Todos"), QStringLiteral("Principal"), QStringLiteral("Alternativo")});
    g->addWidget(new QLabel(QStringLiteral("Tipo"), filtros), linha, 0);
    g->addWidget(ComboTipoForn, linha++, 1);
    ComboForcaVendas = new QComboBox(filtros);
    ComboForcaVendas->setObjectName(QStringLiteral("ComboRelForcaVendas"));
    // The same rule holds here: the index becomes the ForcaVendas value.
    ComboForcaVendas->addItems({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")});
    g->addWidget(new QLabel(QStringLiteral("Disponível p/ Força de Vendas"), filtros), linha, 0);
    g->addWidget(ComboForcaVendas, linha++, 1);
    Abas->addTab(filtros, QStringLiteral("Filtros"));

    auto *resultados = new QWidget;
    auto *lr = new QVBoxLayout(resultados);
    Grade = new QTableView(resultados);
    Grade->setObjectName(QStringLiteral("DBGridRelPro"));
    lr->addWidget(Grade, 1);
    LabelQtdeTotal = new QLabel(resultados);
    LabelQtdeTotal->setObjectName(QStringLiteral("LabelQtdeTotal"));
    lr->addWidget(LabelQtdeTotal);
    Abas->addTab(resultados, QStringLiteral("Resultados"));
    l->addWidget(Abas, 1);

    auto *botoes = new QHBoxLayout;
    QPushButton *selecionar = BotaoConsultaProdutos(this, botoes, "btSelecionar", "&Selecionar");
    QPushButton *imprimir = BotaoConsultaProdutos(this, botoes, "btImprimir", "Imprimir");
    QPushButton *exportar = BotaoConsultaProdutos(this, botoes, "btExportar", "&Exportar");
    botoes->addStretch();
    l->addLayout(botoes);
    connect(selecionar, &QPushButton::clicked, this, [this] {
        // Both steps share one guarded call. If the query throws, the tab change is skipped and
        // the user stays on the filters.
        ExecutarTratandoExcecao([this] {
            Selecionar();
            Abas->setCurrentIndex(1);
        });
    });
    connect(imprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(exportar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });

    // Created without SQL because the statement depends on the filters; Selecionar() supplies it
    // on each run. The data source keeps a plain pointer to the dataset, so the two must be
    // replaced together.
    m_relacao = std::make_unique<TDataSet>();
    m_fonte = std::make_unique<TFonteDados>(m_relacao.get());
}

// Defaulted here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TFrameListagemProdutos::~TFrameListagemProdutos() = default;

// Reads the controls afresh on each call. A code of 0 stands for a field that is empty or does not
// hold a number.
FiltrosListagemProdutos TFrameListagemProdutos::Filtros() const
{
    const auto n = [&](const char *nome) {
        const QLineEdit *e = edit(QString::fromLatin1(nome));
        // An edit missing from the map also counts as 0 instead of being dereferenced.
        return e ? e->text().trimmed().toInt() : 0;
    };
    FiltrosListagemProdutos f;
    f.fornecedor = n("EditRelForn");
    f.departamento = n("EditRelDepp");
    f.secao = n("EditRelSecp");
    f.categoria = n("EditRelCat");
    f.subcategoria = n("EditRelScat");
    f.categoriaComissao = n("EditRelCe");
    f.aplicacao = n("EditRelApp");
    f.familia = n("EditRelFam");
    f.tipoFornecedor = FiltrosListagemProdutos::TipoFornecedor(ComboTipoForn->currentIndex());
    f.forcaVendas = FiltrosListagemProdutos::ForcaVendas(ComboForcaVendas->currentIndex());
    return f;
}

// Runs the listing for the current company with the filters as they stand. It can be repeated,
// since the dataset is closed before its SQL changes.
void TFrameListagemProdutos::Selecionar()
{
    QVariantList args;
    m_relacao->fechar();
    // This call also fills args with the values that go with the SQL it builds, so it must come
    // before definirParametros.
    m_relacao->definirSQL(SQLListagemProdutos(EmpresaAtual, Filtros(), args));
    m_relacao->definirParametros(args);
    m_relacao->abrir();
    // The field names on the left must be columns of the query; the texts on the right are the
    // grid's headings.
    VincularGrade(Grade, m_fonte.get(),
                  {{"procod", "Cod.Prod"},    {"proref", "Referência"},   {"prodes", "Descrição"},   {"uvedes", "Embalagem"},
                   {"uveun", "UND"},          {"proembmaster", "Emb.Master"}, {"aliqicms", "Aliq.ICMS"}, {"st", "ST"},
                   {"deppcod", "Cod.Dep."},   {"deppdes", "Departamento"}, {"secpcod", "Cod.Sec."},  {"secpdes", "Seção"},
                   {"catcod", "Cod.Categ."},  {"catdes", "Categoria"},    {"scatcod", "Cód.Sub."},   {"scatdes", "Subcategoria"},
                   {"proncm", "NCM"},         {"fpeforparcod", "Cod.Forn."}, {"fornecedor", "Fornecedor"}});
    LabelQtdeTotal->setText(QStringLiteral("Qtde Total: ") + QString::number(m_relacao->quantidadeRegistros()));
}

// Works on the result already selected and does not run the query itself. With no open result, or
// an empty one, it shows a message and stops.
void TFrameListagemProdutos::Imprimir()
{
    if (!m_relacao->ativo() || m_relacao->vazio()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const FiltrosListagemProdutos f = Filtros();
    QStringList nomes = f.nomes(), valores = f.valores();
    // nomes and valores are parallel lists, so the total is added to both; adding to one alone
    // would shift the pairs the report receives.
    nomes << QStringLiteral("Total");
    valores << QString::number(m_relacao->quantidadeRegistros());
    ImprimirRAV(QStringLiteral("RelPro.RAV"), nomes, valores);
}

void TFrameListagemProdutos::Exportar()
{
    // Selects first if nothing is open yet. A result that is already open is exported as it is,
    // without a new query.
    if (!m_relacao->ativo()) Selecionar();
    TFonteDataSet fonte(*m_relacao);
    // The time comes from the server, not the workstation. The pattern has no slashes or colons,
    // which could not stand in a file name on Windows; 14:07:09 becomes 140709, and the seconds
    // keep successive exports apart.
    ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/Listagem de Produtos ") +
                             DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

// ---------------------------------------------------------------- lot statement

TFrameExtratoLote::TFrameExtratoLote(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrameExtratoLote"));
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    // Both ends of the period start on the server's current day, so the first selection covers
    // that day unless the dates are changed.
    const QDate hoje = DataHoraServidor().date();
    // Goes through the addresses of the two members, so the loop creates the widgets and stores
    // them in DataDe and DataAte at once. The object names differ and are set after it.
    for (QDateEdit **d : {&DataDe, &DataAte}) {
        *d = new QDateEdit(hoje, this);
        (*d)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        (*d)->setCalendarPopup(true);
        topo->addWidget(*d);
    }
    DataDe->setObjectName(QStringLiteral("DTPExtLoteIni"));
    DataAte->setObjectName(QStringLiteral("DTPExtLoteFim"));
    QPushButton *selecionar = BotaoConsultaProdutos(this, topo, "bbSelExtLote", "&Selecionar");
    QPushButton *imprimir = BotaoConsultaProdutos(this, topo, "bbImprExtLote", "&Imprimir");
    topo->addStretch();
    l->addLayout(topo);
    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("DBGridExtLote"));
    l->addWidget(Grade, 1);
    // The statement's SQL is fixed, so it is given once here; later runs change just the
    // parameters.
    m_extLote = std::make_unique<TDataSet>(SQLExtratoLote());
    m_fonte = std::make_unique<TFonteDados>(m_extLote.get());
    connect(selecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(imprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
}

TFrameExtratoLote::~TFrameExtratoLote() = default;

void TFrameExtratoLote::Selecionar()
{
    // CodigoProduto is set from outside this frame. Without a product the method stops before
    // touching the dataset, so an earlier result stays on the grid.
    if (CodigoProduto <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o produto no botão 'Buscar'. "), tmAdvertencia);
        return;
    }
    m_extLote->fechar();
    // Values go by position: company, product, first day, last day. The order must agree with the
    // placeholders in SQLExtratoLote().
    m_extLote->definirParametros(QVariantList{EmpresaAtual, CodigoProduto, DataDe->date(), DataAte->date()});
    m_extLote->abrir();
    // The columns do not vary between runs, so the grid is bound on the first one and afterwards
    // follows the reopened dataset through m_fonte. The headings, TituloDocumento included, are
    // therefore taken at that first run.
    if (!Grade->model())
        VincularGrade(Grade, m_fonte.get(),
                      {{"nfdtemi", "Dt.Emissão"}, {"nfnum", TituloDocumento}, {"natureza", "Natureza"}, {"codcli", "Cód.Cli"},
                       {"pardes", "Cliente/Fornecedor"}, {"municipio", "Município"}, {"lote", "Lote"}, {"entrada", "Entrada"},
                       {"saida", "Saída"}});
}

// Does not use the grid's dataset: the print manager gets the company, period and product and the
// report works from those. Selecting beforehand is not required, and the dates sent are the ones
// in the controls at that moment.
void TFrameExtratoLote::Imprimir()
{
    const auto data = [](const QDateEdit *d) { return d->date().toString(QStringLiteral("dd/MM/yyyy")); };
    // Parameters are joined as name=value pairs with "&" between them. Company 1 and product 25
    // give a text that starts with P_EMP=1 and ends with P_PRO=25, with the two dates in between
    // as day/month/year.
    AbrirGerenciadorImpressao(QStringLiteral("EXTRATO_LOTE"), QStringLiteral("P_EMP=") + QString::number(EmpresaAtual) + QStringLiteral("&P_DTDE=") +
                                                                  data(DataDe) + QStringLiteral("&P_DTATE=") + data(DataAte) +
                                                                  QStringLiteral("&P_PRO=") + QString::number(CodigoProduto));
}
