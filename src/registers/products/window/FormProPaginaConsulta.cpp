// The "Consulta" tab of the product window: the company's products listed by supplier,
// classification, commission category, application, family and sales-force availability,
// printed as the report "RelPro" or exported.
#include "registers/products/window/FormPro.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ListagemProdutos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
struct FiltroCodigoListagem {
    const char *rotulo, *nome, *botao, *descricao, *sqlDescricao, *sqlLista;
};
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
} // namespace

void TFormPro::criarPaginaConsulta()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetConsulta"));
    auto *l = new QVBoxLayout(pagina);
    auto *abas = new QTabWidget(pagina);
    abas->setObjectName(QStringLiteral("PageControlConsulta"));
    auto *filtros = new QWidget;
    auto *g = new QGridLayout(filtros);
    int linha = 0;
    for (const FiltroCodigoListagem &f : kFiltrosListagem) {
        QLineEdit *codigo = novoCodigo(filtros, QString::fromLatin1(f.nome), QString::fromLatin1(f.botao), QString::fromLatin1(f.descricao),
                                       QString::fromLatin1(f.sqlDescricao), QString::fromLatin1(f.sqlLista));
        // filters work whatever the product's state
        m_somenteEdicao.removeAll(codigo);
        m_somenteEdicao.removeAll(controle(QString::fromLatin1(f.botao)));
        g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), filtros), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(controle(QString::fromLatin1(f.botao)), linha, 2);
        g->addWidget(controle(QString::fromLatin1(f.descricao)), linha, 3);
        ++linha;
    }
    auto *tipo = new QComboBox(filtros);
    tipo->setObjectName(QStringLiteral("ComboRelTipoForn"));
    tipo->addItems({QStringLiteral("Todos"), QStringLiteral("Principal"), QStringLiteral("Alternativo")});
    m_controles.insert(tipo->objectName(), tipo);
    g->addWidget(new QLabel(QStringLiteral("Tipo"), filtros), linha, 0);
    g->addWidget(tipo, linha++, 1);
    auto *fv = new QComboBox(filtros);
    fv->setObjectName(QStringLiteral("ComboRelForcaVendas"));
    fv->addItems({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")});
    m_controles.insert(fv->objectName(), fv);
    g->addWidget(new QLabel(QStringLiteral("Disponível p/ Força de Vendas"), filtros), linha, 0);
    g->addWidget(fv, linha++, 1);
    abas->addTab(filtros, QStringLiteral("Filtros"));

    auto *resultados = new QWidget;
    auto *lr = new QVBoxLayout(resultados);
    auto *grade = new QTableView(resultados);
    grade->setObjectName(QStringLiteral("DBGridRelPro"));
    m_controles.insert(grade->objectName(), grade);
    lr->addWidget(grade, 1);
    LabelQtdeTotal = new QLabel(resultados);
    LabelQtdeTotal->setObjectName(QStringLiteral("LabelQtdeTotal"));
    lr->addWidget(LabelQtdeTotal);
    abas->addTab(resultados, QStringLiteral("Resultados"));
    auto *relacao = new QTabWidget(pagina);
    relacao->setObjectName(QStringLiteral("PageControlRelacao"));
    relacao->addTab(abas, QStringLiteral("Relação"));
    l->addWidget(relacao, 1);

    auto *botoes = new QHBoxLayout;
    for (const auto &[nome, texto] : {std::pair{"btSelecionar", "&Selecionar"}, std::pair{"btImprimir", "Imprimir"},
                                      std::pair{"btExportar", "&Exportar"}}) {
        auto *b = new QPushButton(QString::fromUtf8(texto), pagina);
        b->setObjectName(QString::fromLatin1(nome));
        m_controles.insert(b->objectName(), b);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    l->addLayout(botoes);
    connect(qobject_cast<QPushButton *>(controle(QStringLiteral("btSelecionar"))), &QPushButton::clicked, this, [this, abas] {
        ExecutarTratandoExcecao([this, abas] {
            SelecionarListagem();
            abas->setCurrentIndex(1);
        });
    });
    connect(qobject_cast<QPushButton *>(controle(QStringLiteral("btImprimir"))), &QPushButton::clicked, this,
            [this] { ExecutarTratandoExcecao([this] { ImprimirListagemProdutos(); }); });
    connect(qobject_cast<QPushButton *>(controle(QStringLiteral("btExportar"))), &QPushButton::clicked, this,
            [this] { ExecutarTratandoExcecao([this] { ExportarListagem(); }); });

    m_relacao = std::make_unique<TDataSet>();
    m_dsRelacao = std::make_unique<TFonteDados>(m_relacao.get());
    PaginaConsulta = AdicionarPaginaRolavel(PageControl, pagina, QStringLiteral("Consulta"));
}

namespace {
FiltrosListagemProdutos filtrosDaTela(const TFormPro &j)
{
    const auto n = [&](const char *nome) {
        const QLineEdit *e = j.edit(QString::fromLatin1(nome));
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
    if (auto *t = qobject_cast<QComboBox *>(j.controle(QStringLiteral("ComboRelTipoForn"))))
        f.tipoFornecedor = FiltrosListagemProdutos::TipoFornecedor(t->currentIndex());
    if (auto *t = qobject_cast<QComboBox *>(j.controle(QStringLiteral("ComboRelForcaVendas"))))
        f.forcaVendas = FiltrosListagemProdutos::ForcaVendas(t->currentIndex());
    return f;
}
} // namespace

void TFormPro::SelecionarListagem()
{
    QVariantList args;
    m_relacao->definirSQL(SQLListagemProdutos(EmpresaAtual, filtrosDaTela(*this), args));
    m_relacao->definirParametros(args);
    m_relacao->abrir();
    auto *grade = qobject_cast<QTableView *>(controle(QStringLiteral("DBGridRelPro")));
    VincularGrade(grade, m_dsRelacao.get(),
                  {{"procod", "Cod.Prod"},    {"proref", "Referência"},   {"prodes", "Descrição"},   {"uvedes", "Embalagem"},
                   {"uveun", "UND"},          {"proembmaster", "Emb.Master"}, {"aliqicms", "Aliq.ICMS"}, {"st", "ST"},
                   {"deppcod", "Cod.Dep."},   {"deppdes", "Departamento"}, {"secpcod", "Cod.Sec."},  {"secpdes", "Seção"},
                   {"catcod", "Cod.Categ."},  {"catdes", "Categoria"},    {"scatcod", "Cód.Sub."},   {"scatdes", "Subcategoria"},
                   {"proncm", "NCM"},         {"fpeforparcod", "Cod.Forn."}, {"fornecedor", "Fornecedor"}});
    LabelQtdeTotal->setText(QStringLiteral("Qtde Total: ") + QString::number(m_relacao->quantidadeRegistros()));
}

void TFormPro::ImprimirListagemProdutos()
{
    if (!m_relacao->ativo() || m_relacao->vazio()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const FiltrosListagemProdutos f = filtrosDaTela(*this);
    QStringList nomes = f.nomes(), valores = f.valores();
    nomes << QStringLiteral("Total");
    valores << QString::number(m_relacao->quantidadeRegistros());
    ImprimirRAV(QStringLiteral("RelPro.RAV"), nomes, valores);
}

void TFormPro::ExportarListagem()
{
    if (!m_relacao->ativo()) SelecionarListagem();
    TFonteDataSet fonte(*m_relacao);
    ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/Listagem de Produtos ") +
                             DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}
