/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * canal_atendimento. The class adds no behaviour of its own: captions, key, search texts and entry
 * fields all go to the base constructor in one structure.
 */
#include "registers/parties/simple/FormCanal_Atendimento.h"

// C++20 wants designators in the order the members are declared, so a new setting has to go in at
// its proper place. The start date is obligatory and the end date is not, so a link may stay
// open-ended. Both dates share one grupo, and ca_ativo has "S" as its initial value.
TFormCanal_Atendimento::TFormCanal_Atendimento(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormCanal_Atendimento",
           .legenda = "Manutenção de Aplicações de Produtos",
           .titulo = "CANAL DE ATENDIMENTO",
           .chaveMenu = "apoio_canal_atendimento",
           .topicoAjuda = 38,
           .tabela = "canal_atendimento",
           .chaves = {"ca_cod"},
           .campoDescricao = "ca_des",
           .textoEntidade = "o Canal",
           .tituloListagem = "Canal de Atendimento",
           .dicaListagem = "Listagem de Aplicações do Produto",
           .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "ca_des", .tamanho = 40, .obrigatorio = true},
                        {.controle = "DBEditInicio", .rotulo = "Início", .campo = "ca_dt_vinc_inicio", .tipo = TipoEntrada::Data,
                         .obrigatorio = true, .rotuloCampo = "Data inicial do vínculo", .grupo = "Data de Vinculação"},
                        {.controle = "DBEditFim", .rotulo = "Fim", .campo = "ca_dt_vinc_final", .tipo = TipoEntrada::Data,
                         .rotuloCampo = "Data final do vínculo", .grupo = "Data de Vinculação"},
                        {.controle = "DBCheckBoxAtivo", .rotulo = "Ativo", .campo = "ca_ativo", .tipo = TipoEntrada::Marcacao, .tamanho = 1,
                         .rotuloCampo = "Situação", .inicial = "S"}}},
          pai)
{
}
