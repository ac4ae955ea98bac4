/*
 * Describes the print layout register entirely as data handed to TFormCadastroSimples, with no
 * event code of its own. The description names the table, its key and sequence, the search and
 * listing statements, and the entries with their columns. The entries write the same gerimpr rows
 * that LayoutsOperacao adds and removes from the operation window, so column meanings and stored
 * codes must stay equal in both places.
 */
#include "printing/registers/FormCadGerImpr.h"

// The designated initialisers must follow the declaration order of the structure's members, or the
// code does not compile. Both list statements use an inner join, so a layout appears only when its
// operation exists; the search orders by report text, the listing by operation key and then code.
// In the lookup, the two description controls pair with the two columns of sqlDescricao in order:
// key first, description second. The type stores "J" or "M" whatever label is displayed, so
// choosing "Matricial" saves "M". New records start with "J" and "N".
TFormCadGerImpr::TFormCadGerImpr(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormCadGerImpr",
           .legenda = "Manutenção do Gerenciador de Impressão",
           .titulo = "GERENCIADOR DE IMPRESSÃO",
           .chaveMenu = "formcadgerimpr",
           .tabela = "gerimpr",
           .chaves = {"gerimprcodigo"},
           .sequencia = "gerimpr_gerimprcodigo_seq",
           .campoDescricao = "gerimprrelatorio",
           .textoEntidade = "o Layout de Impressão",
           .sqlBusca = "select gerimprcodigo, gerimprrelatorio as Relatório, opgerimprsigla as Operação, gerimprarquivo as Arquivo"
                       " from gerimpr join operacaogerimpr on opgerimprcodigo = gerimpropgerimprcodigo"
                       " where gerimprrelatorio like :0 order by gerimprrelatorio",
           .tituloListagem = "Layouts de Impressão",
           .sqlListagem = "select gerimprcodigo, gerimprrelatorio as Relatório, opgerimprsigla as Operação, gerimprarquivo as Arquivo"
                          " from gerimpr join operacaogerimpr on opgerimprcodigo = gerimpropgerimprcodigo order by opgerimprsigla, gerimprcodigo",
           .dicaListagem = "Listagem de Layouts de Impressão",
           .entradas = {{.controle = "DBEditRelatorio", .rotulo = "Relatório", .campo = "gerimprrelatorio", .tamanho = 120, .obrigatorio = true},
                        {.controle = "DBEditOperacao",
                         .rotulo = "Código da Operação",
                         .campo = "gerimpropgerimprcodigo",
                         .tipo = TipoEntrada::Codigo,
                         .tamanho = 8,
                         .obrigatorio = true,
                         .lookup = {.botao = "bbOperacao",
                                    .dica = "Listagem de Operações",
                                    .descricoes = {"EditOperacaoSigla", "EditOperacaoDes"},
                                    .sqlDescricao = "select opgerimprsigla, opgerimprdescricao from operacaogerimpr where opgerimprcodigo = :0",
                                    .sqlLista = "select opgerimprcodigo, opgerimprsigla as Sigla, opgerimprdescricao as Descrição"
                                                " from operacaogerimpr where opgerimprdescricao like :0 order by opgerimprdescricao",
                                    .chaveMais = "formopgerimpr"}},
                        {.controle = "DBEditArquivo",
                         .rotulo = "Arquivo",
                         .campo = "gerimprarquivo",
                         .tipo = TipoEntrada::TextoLivre,
                         .tamanho = 120,
                         .obrigatorio = true},
                        {.controle = "DBComboTipo",
                         .rotulo = "Tipo de Impressão",
                         .campo = "gerimprtipo",
                         .tipo = TipoEntrada::Opcoes,
                         .tamanho = 1,
                         .obrigatorio = true,
                         .inicial = QStringLiteral("J"),
                         .opcoes = {{"Jasper", "J"}, {"Matricial", "M"}}},
                        {.controle = "DBCheckPadrao",
                         .rotulo = "Padrão",
                         .campo = "gerimprpadrao",
                         .tipo = TipoEntrada::Marcacao,
                         .tamanho = 1,
                         .inicial = QStringLiteral("N")}}},
          pai)
{
}
