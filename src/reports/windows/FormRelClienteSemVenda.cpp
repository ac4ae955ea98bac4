#include "reports/windows/FormRelClienteSemVenda.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "reports/windows/CadeiaClassificacao.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/LookupsVendas.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using ConstrucaoFiltros::TSQLLookup;

const QString kRelatorioClienteSemVenda = QStringLiteral("zb_cliente_sem_venda");

TSQLLookup SupervisorClienteSemVenda()
{
    return {QStringLiteral("select pardes as Descrição from supervisor      join par on parcod = sup_parcod  where (supparcod = :0) and parsit <> 'I' "),
            QStringLiteral("select supparcod as Codigo,pardes as Descrição from supervisor join par on parcod = supparcod  "
                           "where (Cast(pardes as varchar(254)) like :0) and parsit <> 'I' order by Descrição")};
}

TSQLLookup CategoriaVendedorClienteSemVenda()
{
    return {QStringLiteral("select crdes from cr where crcod=:0"),
            QStringLiteral("select crcod as Codigo,crdes as Descrição from cr where crdes like :0 order by crdes")};
}

TSQLLookup VendedorClienteSemVenda()
{
    return {QStringLiteral("select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod"),
            QStringLiteral("select rcaparcod as Codigo,pardes as Descricao from par join rca on pardes like :0 and parsit='A' and rcaparcod=parcod "
                           "order by pardes")};
}

TSQLLookup AreaVendaClienteSemVenda()
{
    return {QStringLiteral("select av_descricao from area_venda where av_codigo=:0"),
            QStringLiteral("select av_codigo as Codigo,av_descricao as Descrição from area_venda where av_descricao like :0 order by av_descricao")};
}

TSQLLookup FornecedorProdutoClienteSemVenda()
{
    return {QStringLiteral("select pardes as fornecedor from par join fpe on fpeforparcod = parcod and fpeforparcod =:0 "),
            QStringLiteral("select distinct fpeforparcod as Codigo,pardes as fornecedor from par join fpe on  fpeforparcod = parcod and pardes like :0 "
                           "order by fornecedor ")};
}

TSQLLookup MarcaClienteSemVenda()
{
    return {QStringLiteral("select marcasdes as Descrição from marcas where marcascod =:0 "),
            QStringLiteral("select marcascod as Codigo,marcasdes as Descrição from marcas where marcasdes like :0 order by marcasdes")};
}

// The filters of both windows, in the order the report takes its parameters.
struct TFiltroClienteSemVenda {
    const char *rotulo;
    const char *parametro;
    TSQLLookup sql;
    bool varios;   // several codes in the viewer's window
};

QList<TFiltroClienteSemVenda> FiltrosClienteSemVenda(bool web)
{
    using namespace LookupsVendas;
    return {
        {"Empresa", "P_EMP", ConstrucaoFiltros::Empresa(), true},
        {"Supervisor", "P_SUP", SupervisorClienteSemVenda(), true},
        {"Vendedor", "P_RCA", VendedorClienteSemVenda(), true},
        {"Cat. Vendedor", "P_CATRCA", CategoriaVendedorClienteSemVenda(), true},
        {"Fornecedor", "P_FORN", web ? FornecedorProdutoClienteSemVenda() : FornecedorCompleto(), true},
        {"Departamento", "P_DEPP", LookupsVendas::Departamento(), false},
        {"Seção", "P_SECP", NivelRestritoPeloPai("secp", "secpcod", "secpdes", "secpdeppcod"), false},
        {"Cat. Produto", "P_CAT", NivelRestritoPeloPai("cat", "catcod", "catdes", "catsecpcod"), false},
        {"SubCategoria", "P_SCAT", NivelRestritoPeloPai("scat", "scatcod", "scatdes", "scatcatcod"), false},
        {"Marca", "P_MARCA", MarcaClienteSemVenda(), false},
        {"Família", "P_FAM", FamiliaComProdutos(), false},
        {"Grupo Cliente", "P_GRUPOCLI", ConstrucaoFiltros::GrupoCliente(), true},
        {"Localidade", "P_LOC", ConstrucaoFiltros::Localidade(), true},
        {"Área de Venda", "P_AV", AreaVendaClienteSemVenda(), true},
    };
}

TDefinicaoJanelaRelatorio DefinicaoRelClienteSemVenda()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelClienteSemVenda");
    d.titulo = QStringLiteral("Relatório Cliente Sem Venda");
    d.versao = QStringLiteral("v24.09.09.1");
    d.cabecalho = QStringLiteral("RELATÓRIO CLIENTE SEM VENDA [v24.09.09.1]");
    d.chave = QStringLiteral("formrelclientesemvenda");
    d.relatorios = {kRelatorioClienteSemVenda};
    for (const TFiltroClienteSemVenda &f : FiltrosClienteSemVenda(false)) {
        TFiltroRelatorio filtro = Lookup(QString::fromUtf8(f.rotulo), f.parametro, f.sql, f.varios);
        filtro.inteiro = true;
        d.filtros << filtro;
    }
    TFiltroRelatorio dias = Filtro(QStringLiteral("Sem vendas Acima de:"), TTipoFiltro::Texto, "P_DIAS");
    dias.inteiro = true;
    d.filtros << dias
              << Opcoes(QStringLiteral("Clientes em atraso"), "P_ATRASO", {QStringLiteral("Todos"), QStringLiteral("Com atraso"), QStringLiteral("Sem atraso")}, 0, true)
              << Opcoes(QStringLiteral("Cliente Bloqueado"), "P_CLIBLOQ", {QStringLiteral("Todos"), QStringLiteral("Sim"), QStringLiteral("Não")}, 0, true)
              << Opcoes(QStringLiteral("Ordenação"), "P_ORDEM", {QStringLiteral("Crescente"), QStringLiteral("Decrescente"), QStringLiteral("Cód.Cliente")}, 1,
                        true);
    return d;
}

// The representative the windows are locked to: the logged user's employee when he is a
// seller without the privilege to see others' sales, else 0.
int VendedorRestritoClienteSemVenda() { return ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros() ? 0 : ParceiroUsuarioLogado; }

// Puts the code in the seller's edit, describes it and locks edit and list.
void TravarVendedorClienteSemVenda(QLineEdit *edit, TCriadorLookup *lookup, QAbstractButton *botao, int codigo)
{
    edit->setText(QString::number(codigo));
    if (lookup) lookup->Pesquisar(edit);
    edit->setReadOnly(true);
    if (botao) botao->setEnabled(false);
}

} // namespace

TFormRelClienteSemVenda::TFormRelClienteSemVenda(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelClienteSemVenda(), pai)
{
    setObjectName(QStringLiteral("TFormRelClienteSemVenda"));
    EncadearNiveisPeloPai(this);
    if (auto *dias = Controle<QLineEdit>(QStringLiteral("P_DIAS"))) {
        dias->setText(QStringLiteral("1"));
        TCompCtrl::Create(dias)->SomenteNumeros();
    }
    // decided once, now: a representative without the privilege sees only his own customers
    m_restrito = VendedorRestritoClienteSemVenda();
    if (m_restrito > 0) {
        const int i = IndiceFiltro(QStringLiteral("P_RCA"));
        TravarVendedorClienteSemVenda(qobject_cast<QLineEdit *>(ControleFiltro(i)), LookupFiltro(i), BotaoFiltro(i), m_restrito);
    }
}

TParametros TFormRelClienteSemVenda::Parametros() const
{
    TParametros p = TFormRelatorioParametros::Parametros();
    if (m_restrito > 0)
        for (auto &par : p)
            if (par.first == QLatin1String("P_RCA")) par.second = QString::number(m_restrito);
    return p;
}

TFormRelCliSemVen::TFormRelCliSemVen(QWidget *pai) : TFormBaseRelJasper(pai)
{
    setObjectName(QStringLiteral("TFormRelCliSemVen"));
    setWindowTitle(QStringLiteral("Cliente Sem Vendas [v15.07.01.01]"));
    auto *g = new QGridLayout(Panel2);
    int linha = 0;
    for (const TFiltroClienteSemVenda &f : FiltrosClienteSemVenda(true)) {
        const QString parametro = QString::fromLatin1(f.parametro);
        auto *codigo = new QLineEdit(Panel2);
        codigo->setObjectName(QStringLiteral("Edit") + parametro.mid(2));
        codigo->setMaxLength(9);
        codigo->setFixedWidth(80);
        QToolButton *botao = CriarBotaoLista(Panel2, QStringLiteral("bb") + parametro.mid(2));
        botao->setEnabled(true);
        QLineEdit *descricao = CriarEditDescricao(Panel2, QStringLiteral("Edit") + parametro.mid(2) + QStringLiteral("Des"));
        m_lookups.insert(parametro, VincularLookupCodigo(codigo, botao, f.sql.descricao, f.sql.lista, {descricao}));
        TCompCtrl::Create(codigo)->SomenteNumeros();
        m_edits.insert(parametro, codigo);
        m_botoes.insert(parametro, botao);
        auto *l = new QHBoxLayout;
        l->addWidget(codigo);
        l->addWidget(botao);
        l->addWidget(descricao, 1);
        g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), Panel2), linha, 0);
        g->addLayout(l, linha++, 1);
    }
    // department, section, category and subcategory: a level lists the children of the code
    // above it (every row while that one is empty), and a change clears the level below
    const QStringList niveis = {QStringLiteral("P_DEPP"), QStringLiteral("P_SECP"), QStringLiteral("P_CAT"), QStringLiteral("P_SCAT")};
    for (int n = 0; n < 3; ++n) {
        QLineEdit *editPai = m_edits.value(niveis[n]);
        TCriadorLookup *filho = m_lookups.value(niveis[n + 1]);
        m_lookups.value(niveis[n])->DefinirEditsDependentes({m_edits.value(niveis[n + 1])});
        filho->ParametrosAdicionais = {QString()};
        connect(editPai, &QLineEdit::textChanged, filho, [filho](const QString &texto) { filho->ParametrosAdicionais = {texto.trimmed()}; });
    }
    cbDia = new QComboBox(Panel2);
    cbDia->setObjectName(QStringLiteral("cbDia"));
    cbDia->addItem(QStringLiteral("30"));
    g->addWidget(new QLabel(QStringLiteral("Dias Sem Venda"), Panel2), linha, 0);
    g->addWidget(cbDia, linha++, 1, Qt::AlignLeft);
    g->setRowStretch(linha, 1);

    m_restrito = VendedorRestritoClienteSemVenda();
    if (m_restrito > 0)
        TravarVendedorClienteSemVenda(m_edits.value(QStringLiteral("P_RCA")), m_lookups.value(QStringLiteral("P_RCA")), m_botoes.value(QStringLiteral("P_RCA")),
                                      m_restrito);
}

TRelatorioJasper TFormRelCliSemVen::Requisicao() const
{
    TRelatorioJasper r(kRelatorioClienteSemVenda);
    for (const TFiltroClienteSemVenda &f : FiltrosClienteSemVenda(true)) {
        const QString parametro = QString::fromLatin1(f.parametro);
        int valor = InteiroOuZero(m_edits.value(parametro)->text());
        if (m_restrito > 0 && parametro == QLatin1String("P_RCA")) valor = m_restrito;
        r.AdicionarParametroInteiro(parametro, valor);
    }
    r.AdicionarParametro(QStringLiteral("P_DIA"), cbDia->currentText());
    return r;
}

void TFormRelCliSemVen::tbGerarClick()
{
    TFormBaseRelJasper::tbGerarClick();
    Exibir(Requisicao());
}
