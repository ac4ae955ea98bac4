/*
 * Four register windows are described here as data: each Definicao function returns a fresh
 * TDefinicaoCadastro holding captions, table, key, SQL and entries, and the matching constructor
 * hands it to TFormCadastroSimples. The windows therefore differ almost wholly in those values.
 * The one piece of behaviour written as code is the guard that TFormTCxMV puts in front of the
 * base class's edit action. A column name is repeated as plain text in the key, the queries and
 * the entries of its definition, so a renamed column has to be changed in each of them.
 */
#include "finance/titles/registers/FormTiposFinanceiros.h"

#include "framework/data/DataSet.h"
#include "framework/forms/Mensagem.h"

namespace {
// Builds the mandatory description entry that opens all four definitions. It takes the control
// name DBEdit1, so the entries beside it must use other names. The column name goes through
// fromLatin1, so it has to stay plain ASCII: an accented name in a UTF-8 source would be garbled.
TEntradaCadastro descricaoTipo(const char *campo, int tamanho)
{
    return {.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QString::fromLatin1(campo), .tamanho = tamanho,
            .obrigatorio = true};
}
} // namespace

// The smallest of the definitions, with the description as its single entry. As in the other
// three, sqlBusca compares with "like :0" and adds no wildcard itself, so the bound text must
// carry any "%": "CHE%" finds descriptions that start with CHE, while "CHE" alone matches just
// that exact text.
TDefinicaoCadastro DefinicaoTiposBaixa()
{
    return {.objeto = QStringLiteral("FormTB"),
            .legenda = QStringLiteral("Manutenção de Tipos de Baixa"),
            .titulo = QStringLiteral("TIPOS DE BAIXA"),
            .chaveMenu = QStringLiteral("formtb"),
            .topicoAjuda = 75,
            .tabela = QStringLiteral("tb"),
            .chaves = {QStringLiteral("tbcod")},
            .campoDescricao = QStringLiteral("tbdes"),
            .textoEntidade = QStringLiteral("o Tipo de Baixa"),
            .sqlBusca = QStringLiteral("select tbcod, tbdes from tb where tbdes like :0 order by tbdes"),
            .tituloListagem = QStringLiteral("Tipos de Baixa"),
            .sqlListagem = QStringLiteral("select tbcod,tbdes from tb order by tbdes"),
            .entradas = {descricaoTipo("tbdes", 40)}};
}

// The sigla is mandatory here because code depends on it: TFormTCxMV::tbAlterarClick recognises
// the protected type by this column and not by its key. Renaming tcxmvsigla means changing that
// method too, since it looks the field up by the same text.
TDefinicaoCadastro DefinicaoTiposMovimentoCaixa()
{
    return {.objeto = QStringLiteral("FormTCxMV"),
            .legenda = QStringLiteral("Manutenção de Tipos de Movimentação do Caixa"),
            .titulo = QStringLiteral("TIPOS DE MOVIMENTAÇÃO DO CAIXA"),
            .chaveMenu = QStringLiteral("formtcxmv"),
            .topicoAjuda = 77,
            .tabela = QStringLiteral("tcxmv"),
            .chaves = {QStringLiteral("tcxmvcod")},
            .campoDescricao = QStringLiteral("tcxmvdes"),
            .textoEntidade = QStringLiteral("o Tipo de Movimentação"),
            .sqlBusca = QStringLiteral("select tcxmvcod, tcxmvdes from tcxmv where tcxmvdes like :0 order by tcxmvdes"),
            .tituloListagem = QStringLiteral("Tipos de Movimentação do Caixa"),
            .sqlListagem = QStringLiteral("select tcxmvcod,tcxmvdes from tcxmv order by tcxmvdes"),
            .entradas = {descricaoTipo("tcxmvdes", 60),
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Sigla"), .campo = QStringLiteral("tcxmvsigla"), .tamanho = 5,
                          .obrigatorio = true}}};
}

// The account entry uses three queries with different filters. sqlDescricao and sqlLista leave out
// accounts whose conta_status is 'I', while sqlExibicao looks up by id alone, so a bonus type that
// already points to an account later set to 'I' still gets its description shown. An account with
// a null status fails the "<>" test as well, so the first two leave it out too. The query in
// recusasExclusao needs just one pctbon row to prove use, hence its limit 1.
TDefinicaoCadastro DefinicaoTiposBonus()
{
    return {.objeto = QStringLiteral("FormTBon"),
            .legenda = QStringLiteral("Manutenção de Tipos de Bônus"),
            .titulo = QStringLiteral("TIPOS DE BÔNUS"),
            .chaveMenu = QStringLiteral("formtbon"),
            .topicoAjuda = 73,
            .tabela = QStringLiteral("tbon"),
            .chaves = {QStringLiteral("tboncod")},
            .campoDescricao = QStringLiteral("tbondes"),
            .textoEntidade = QStringLiteral("o Tipo de Bônus"),
            .sqlBusca = QStringLiteral("select tboncod, tbondes from tbon where tbondes like :0 order by tbondes"),
            .tituloListagem = QStringLiteral("Tipos de Bônus"),
            .sqlListagem = QStringLiteral("select tboncod,tbondes from tbon order by tbondes"),
            .entradas = {descricaoTipo("tbondes", 40),
                         {.controle = QStringLiteral("CheckPrecificacao"), .rotulo = QStringLiteral("Precificação"), .campo = QStringLiteral("tbonpp"),
                          .tipo = TipoEntrada::Marcacao, .tamanho = 1, .inicial = QStringLiteral("N")},
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Conta"), .campo = QStringLiteral("tbon_conta_id"),
                          .tipo = TipoEntrada::Codigo, .tamanho = 9,
                          .lookup = {.botao = QStringLiteral("bbConta"), .dica = QStringLiteral("Listagem de Contas"),
                                     .descricoes = {QStringLiteral("EditContaDes")},
                                     .sqlDescricao = QStringLiteral("select conta_descricao from conta where conta_id=:0 and conta_status<>'I'"),
                                     .sqlLista = QStringLiteral("select conta_id,conta_codigo,conta_descricao,gc_descricao from conta join grupo_conta on "
                                                                "conta_gc_id=gc_id where conta_descricao like :0 and conta_status<>'I' order by conta_descricao"),
                                     .sqlExibicao = QStringLiteral("select conta_descricao from conta where conta_id=:0")}}},
            .recusasExclusao = {{QStringLiteral("select pctbonpccod from pctbon where pctbontboncod=:0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Tipo de Bonificação está sendo utilizado em Bônus!")}}};
}

// Besides the description, the entries here are not marked obrigatorio, so a type can be declared
// without alínea, sigla or motivo. The alínea is a Numero entry, unlike the sigla and motivo,
// which keep the default entry type.
TDefinicaoCadastro DefinicaoTiposDevolucaoCheque()
{
    return {.objeto = QStringLiteral("FormTDvCh"),
            .legenda = QStringLiteral("Manutenção de Tipos de Devolução de Cheques"),
            .titulo = QStringLiteral("TIPOS DE DEVOLUÇÃO DE CHEQUES"),
            .chaveMenu = QStringLiteral("formtdvch"),
            .topicoAjuda = 75,
            .tabela = QStringLiteral("tdvch"),
            .chaves = {QStringLiteral("tdvchcod")},
            .campoDescricao = QStringLiteral("tdvchdes"),
            .textoEntidade = QStringLiteral("o Tipo de Devolução de Cheque"),
            .sqlBusca = QStringLiteral("select tdvchcod, tdvchdes from tdvch where tdvchdes like :0 order by tdvchdes"),
            .tituloListagem = QStringLiteral("Tipos de Devoluções de Cheques"),
            .sqlListagem = QStringLiteral("select tdvchcod,tdvchdes from tdvch order by tdvchdes"),
            .entradas = {descricaoTipo("tdvchdes", 40),
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Alíneas"), .campo = QStringLiteral("tdvchalinea"),
                          .tipo = TipoEntrada::Numero, .tamanho = 9},
                         {.controle = QStringLiteral("DBEdit3"), .rotulo = QStringLiteral("Sigla"), .campo = QStringLiteral("tdvchsigla"), .tamanho = 2},
                         {.controle = QStringLiteral("DBEdit4"), .rotulo = QStringLiteral("Motivo"), .campo = QStringLiteral("tdvchmotivo"), .tamanho = 60}}};
}

TFormTB::TFormTB(QWidget *pai) : TFormCadastroSimples(DefinicaoTiposBaixa(), pai) {}

TFormTCxMV::TFormTCxMV(QWidget *pai) : TFormCadastroSimples(DefinicaoTiposMovimentoCaixa(), pai) {}

// Puts two checks before the base edit action: first the user's right to alter, then the protected
// sigla. Either one ends the click without reaching the base class, so the record does not enter
// edit from here.
void TFormTCxMV::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // The state tests come first so that the field is read only when there is a current record;
    // with none, the click goes on to the base class. Trimming lets a blank-padded value such as
    // "EL   " match, but the comparison is case-sensitive, so "el" is not held back.
    if (QueryCadastro.ativo() && !QueryCadastro.vazio() && QueryCadastro.campo(QStringLiteral("tcxmvsigla")).texto().trimmed() == QLatin1String("EL")) {
        MostrarMensagem(QStringLiteral("Este tipo de movimento não pode ser alterado."), tmAdvertencia);
        return;
    }
    TFormCadastroSimples::tbAlterarClick();
}

TFormTBon::TFormTBon(QWidget *pai) : TFormCadastroSimples(DefinicaoTiposBonus(), pai) {}

TFormTDvCh::TFormTDvCh(QWidget *pai) : TFormCadastroSimples(DefinicaoTiposDevolucaoCheque(), pai) {}
