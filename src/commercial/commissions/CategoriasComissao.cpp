/*
 * Describes two category registers as data and lets the shared register window do the work from
 * that description. TFormCR and TFormCE only hand their definition to TFormCadastroSimples. The
 * two protect used categories in different ways: cr lists its refusal queries in the definition,
 * while ce runs its own in tbExcluirClick, because they also need the logged company as a second
 * parameter.
 */
#include "commercial/commissions/CategoriasComissao.h"

#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

// The designated initialisers must follow the order in which TDefinicaoCadastro declares its
// members, so a new entry goes in its declared place, not at the end. Each refusal query takes the
// category code alone as :0, so a use in whatever company blocks the deletion. Only the
// description is mandatory here.
TDefinicaoCadastro DefinicaoCR()
{
    return {.objeto = QStringLiteral("FormCR"),
            .legenda = QStringLiteral("Manutenção de Categorias de R.C.A"),
            .titulo = QStringLiteral("CATEGORIAS DE R.C.A."),
            .chaveMenu = QStringLiteral("formcr"),
            .tabela = QStringLiteral("cr"),
            .chaves = {QStringLiteral("crcod")},
            .sequencia = QStringLiteral("seq_cr"),
            .campoDescricao = QStringLiteral("crdes"),
            .textoEntidade = QStringLiteral("a Categoria"),
            .sqlBusca = QStringLiteral("select crcod, crdes from cr where crdes like :0 order by crdes"),
            .tituloListagem = QStringLiteral("Categorias de R.C.A."),
            .sqlListagem = QStringLiteral("select crcod,crdes from cr order by crdes"),
            .entradas = {{.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("crdes"),
                          .tamanho = 40, .obrigatorio = true},
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Sigla"), .campo = QStringLiteral("crsigla"),
                          .tamanho = 2},
                         {.controle = QStringLiteral("DBEdit3"), .rotulo = QStringLiteral("Desconto"), .campo = QStringLiteral("crdesc"),
                          .tipo = TipoEntrada::Decimal, .tamanho = 8}},
            .recusasExclusao = {{QStringLiteral("select rcaparcod from rca where rcacrcod= :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de R.C.A.!")},
                                {QStringLiteral("select crcecrcod from crce where crcecrcod= :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!")},
                                // the commission lines and the charge-type lines name the category too
                                {QStringLiteral("select comisscod from comissao where comisscatcomcod = :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!")},
                                {QStringLiteral("select crtccrcod from crtc where crtccrcod = :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!")}}};
}

// There are no recusasExclusao in this definition: the tests are in TFormCE::tbExcluirClick, and a
// new table that refers to ce needs its query added there. Both the description and the one-letter
// sigla are mandatory.
TDefinicaoCadastro DefinicaoCE()
{
    return {.objeto = QStringLiteral("FormCE"),
            .legenda = QStringLiteral("Manutenção de Categorias de Comissões dos Produtos"),
            .titulo = QStringLiteral("CATEGORIAS DE COMISSÕES DOS PRODUTOS"),
            .chaveMenu = QStringLiteral("formce"),
            .tabela = QStringLiteral("ce"),
            .chaves = {QStringLiteral("cecod")},
            .sequencia = QStringLiteral("seq_ce"),
            .campoDescricao = QStringLiteral("cedes"),
            .textoEntidade = QStringLiteral("a Categoria"),
            .sqlBusca = QStringLiteral("select cecod, cedes, cesigla from ce where cedes like :0 order by cedes"),
            .tituloListagem = QStringLiteral("Categorias de Estoque"),
            .sqlListagem = QStringLiteral("select cecod,cedes from ce order by cedes"),
            .entradas = {{.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("cedes"),
                          .tamanho = 40, .obrigatorio = true},
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Sigla"), .campo = QStringLiteral("cesigla"),
                          .tamanho = 1, .obrigatorio = true}}};
}

TFormCR::TFormCR(QWidget *pai) : TFormCadastroSimples(DefinicaoCR(), pai) {}
TFormCE::TFormCE(QWidget *pai) : TFormCadastroSimples(DefinicaoCE(), pai) {}

// Runs the refusal tests first and leaves the deletion itself to the base class. Every query takes
// the category as :0 and the company as :1, so a new one must keep that order. With category 3 and
// company 2 logged in, a product row of company 2 that names 3 refuses the deletion, while a row
// of company 1 does not match.
void TFormCE::tbExcluirClick()
{
    // a category a product or a commission line of the logged company uses is kept
    static const std::pair<const char *, const char *> recusas[] = {
        {"select estprocod from est where estcecod=:0 and estempparcod=:1 limit 1",
         "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Produtos!"},
        {"select crcececod from crce where crcececod=:0 and crceempparcod=:1 limit 1",
         "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!"},
        {"select comisscod from comissao where comisscecod = :0 and comissempparcod = :1 limit 1",
         "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!"}};
    // The right is tested before the queries, so a user without it causes no database reads here.
    if (!exigirDireito(TDireito::Excluir)) return;
    // The tests need a stored current row to read cecod from; with the dataset closed, empty or
    // being edited they are skipped and the base class handles the click.
    if (QueryCadastro.ativo() && !QueryCadastro.vazio() && !QueryCadastro.editando()) {
        const QVariant codigo = QueryCadastro.campo(QStringLiteral("cecod")).valor();
        // The first query that finds a row decides the message and ends the click, so a category
        // used by both products and commissions is reported as used by products.
        for (const auto &[sql, mensagem] : recusas)
            if (ExisteRegistro(QString::fromUtf8(sql), {codigo, EmpresaAtual})) {
                MostrarMensagem(QString::fromUtf8(mensagem), tmInformacao);
                return;
            }
    }
    // Reached only when no query found a use, or when there was no row to test.
    TFormCadastroSimples::tbExcluirClick();
}
