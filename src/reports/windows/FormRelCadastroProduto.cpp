#include "reports/windows/FormRelCadastroProduto.h"

#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/LookupsEstoque.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"

#include <QLineEdit>

TDefinicaoJanelaRelatorio DefinicaoRelCadastroProduto()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCadastroProduto");
    d.titulo = QStringLiteral("Relação de Cadastro de Produto");
    d.cabecalho = QStringLiteral("RELAÇÃO DE CADASTRO DE PRODUTO [v23.08.09.1]");
    d.chave = QStringLiteral("formrelcadastroproduto");
    d.operacao = QStringLiteral("RELACAO_PRODUTO");
    const QString estoque = QStringLiteral("Imprimir");
    d.filtros = {
        Lookup(QStringLiteral("Cliente de Destino"), "P_CLI", LookupsVendas::ClienteComFantasia()),
        Lookup(QStringLiteral("Livro"), "P_LP", LookupsVendas::LivroPreco()),
        Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorLivro()),
        Lookup(QStringLiteral("Departamento"), "P_DEPP", LookupsEstoque::DepartamentoCadastro()),
        Lookup(QStringLiteral("Seção"), "P_SECP", {}),
        Lookup(QStringLiteral("Categoria"), "P_CAT", {}),
        Lookup(QStringLiteral("Subcategoria"), "P_SCAT", {}),
        Lookup(QStringLiteral("Família"), "P_FAM", LookupsEstoque::FamiliaCodigo()),
        Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsEstoque::MarcaEmLinhaOuSemEstoque()),
        Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::AplicacaoSemTitulos()),
        Filtro(estoque, TTipoFiltro::Marcado, "P_ESTDISP", QStringLiteral("Imprimir produtos SEM ESTOQUE")),
        Opcoes(QStringLiteral("Agrupamento"), "P_GRUPO",
               {QStringLiteral("Geral"), QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"),
                QStringLiteral("Subcategoria"), QStringLiteral("Fornecedor"), QStringLiteral("Marca")}),
        Opcoes(QStringLiteral("Produto com imagem"), "P_IMAGEM", {QStringLiteral("Todos"), QStringLiteral("Sim"), QStringLiteral("Não")}),
        Codigos(QStringLiteral("Código/Referência do Produto"), "P_CODREF", {QStringLiteral("Código"), QStringLiteral("Referência")},
                {QStringLiteral("C"), QStringLiteral("R")}),
        Filtro(estoque, TTipoFiltro::Marcado, "P_VL", QStringLiteral("Imprimir produtos SEM VALOR")),
    };
    return d;
}

namespace {

// " and <coluna> = <código>" when the code is above 0 (a whole number, never typed text).
QString condicaoPai(const char *coluna, int codigo)
{
    return codigo > 0 ? QStringLiteral(" and ") + QString::fromLatin1(coluna) + QStringLiteral(" = ") + QString::number(codigo) : QString();
}

} // namespace

TFormRelCadastroProduto::TFormRelCadastroProduto(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelCadastroProduto(), pai)
{
    setObjectName(QStringLiteral("TFormRelCadastroProduto"));
    restringirClassificacao();
}

void TFormRelCadastroProduto::restringirClassificacao()
{
    auto codigo = [this](const char *parametro) {
        auto *e = qobject_cast<QLineEdit *>(ControleFiltro(IndiceFiltro(QString::fromLatin1(parametro))));
        return e ? InteiroOuZero(e->text()) : 0;
    };
    LookupFiltro(IndiceFiltro(QStringLiteral("P_SECP")))->ProvedorSQL = [codigo](QWidget *, int tipo, QString &sql) {
        const QString c = condicaoPai("secpdeppcod", codigo("P_DEPP"));
        const QString de = QStringLiteral(" from secp join depp on deppcod = secpdeppcod");
        if (tipo == slDescricao) sql = QStringLiteral("select secpdes") + de + QStringLiteral(" where secpcod = :0") + c;
        else if (tipo == slLista)
            sql = QStringLiteral("select secpcod as Código, secpdes as Descrição, deppcod as Cod_Dep, deppdes as Des_Dep") + de +
                  QStringLiteral(" where secpdes like :0") + c + QStringLiteral(" order by secpdes");
    };
    LookupFiltro(IndiceFiltro(QStringLiteral("P_CAT")))->ProvedorSQL = [codigo](QWidget *, int tipo, QString &sql) {
        const QString c = condicaoPai("deppcod", codigo("P_DEPP")) + condicaoPai("secpcod", codigo("P_SECP"));
        const QString de = QStringLiteral(" from cat join secp on secpcod = catsecpcod join depp on deppcod = secpdeppcod");
        if (tipo == slDescricao) sql = QStringLiteral("select catdes") + de + QStringLiteral(" where catcod = :0") + c;
        else if (tipo == slLista)
            sql = QStringLiteral("select catcod as Código, catdes as Descricao, secpcod as Cod_Sec, secpdes as Des_Sec, deppcod as Cod_Dep, "
                                 "deppdes as Des_Dep") + de + QStringLiteral(" where catdes like :0") + c + QStringLiteral(" order by catdes");
    };
    LookupFiltro(IndiceFiltro(QStringLiteral("P_SCAT")))->ProvedorSQL = [codigo](QWidget *, int tipo, QString &sql) {
        const QString c = condicaoPai("deppcod", codigo("P_DEPP")) + condicaoPai("secpcod", codigo("P_SECP")) + condicaoPai("catcod", codigo("P_CAT"));
        const QString de = QStringLiteral(" from scat join cat on catcod = scatcatcod join secp on secpcod = catsecpcod join depp on deppcod = secpdeppcod");
        if (tipo == slDescricao) sql = QStringLiteral("select scatdes") + de + QStringLiteral(" where scatcod = :0") + c;
        else if (tipo == slLista)
            sql = QStringLiteral("select scatcod as Codigo, scatdes as Descricao, catcod as Cod_Cat, catdes as Des_Cat, secpcod as Cod_Sec, "
                                 "secpdes as Des_Sec, deppcod as Cod_Dep, deppdes as Des_Dep") + de + QStringLiteral(" where scatdes like :0") + c +
                  QStringLiteral(" order by scatdes");
    };
}

bool TFormRelCadastroProduto::ConferirAntesDeImprimir()
{
    auto *livro = Controle<QLineEdit>(QStringLiteral("P_LP"));
    if (InteiroOuZero(livro->text()) > 0) return true;
    MostrarMensagem(QStringLiteral("Busque um livro"), tmInformacao);
    return false;
}

QString TFormRelCadastroProduto::TextoImpressao() const
{
    TParametros pares = Parametros();
    // the customer goes as typed: empty stays empty
    for (auto &[nome, valor] : pares)
        if (nome == QLatin1String("P_CLI")) valor = Controle<QLineEdit>(QStringLiteral("P_CLI"))->text();
    return TextoParesUnidos(pares);
}
