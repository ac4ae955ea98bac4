/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * pcred, keyed by pcredcod.
 */
#include "registers/parties/simple/FormPCred.h"

// The radio group pairs each caption with the code for pcredorg, so "Privado" stands for "PR"; a
// new option needs a code that fits the declared size of 2. The group is not marked obligatory,
// unlike the description. One row of clipcred that names the body is enough to refuse its
// deletion.
TFormPCred::TFormPCred(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormPCred",
           .legenda = "Manutenção de Proteções ao Crédito",
           .titulo = "PROTEÇÃO AO CRÉDITO",
           .chaveMenu = "formpcred",
           .topicoAjuda = 51,
           .tabela = "pcred",
           .chaves = {"pcredcod"},
           .campoDescricao = "pcreddes",
           .textoEntidade = "a Proteção ao Crédito",
           .tituloListagem = "Proteção ao Crédito",
           .dicaListagem = "Listagem de Proteções ao Crédito",
           .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "pcreddes", .tamanho = 40, .obrigatorio = true},
                        {.controle = "DBRadioGroupOrgao", .rotulo = "Órgão", .campo = "pcredorg", .tipo = TipoEntrada::Opcoes, .tamanho = 2,
                         .opcoes = {{"Govern.", "GO"}, {"Privado", "PR"}}}},
           // customers are registered with the bodies through their credit-protection rows
           .recusasExclusao = {{"select clipcredpcredcod from clipcred where clipcredpcredcod = :0 limit 1",
                                "Exclusão Rejeitada. Proteção ao Crédito está sendo utilizada em Cliente!"}}},
          pai)
{
}
