/*
 * Describes the register of product tax benefits, table beneficios, as data for
 * TFormCadastroSimples, which supplies the whole behaviour of the window.
 */
#include "registers/products/fiscal/FormBenf.h"

// The key ben_id is drawn from its sequence and not typed; ben_cbenef is a separate, optional
// code. Only the description is obligatory, so either validity date may be left empty. The
// customer query casts the key to varchar because clibeneficio is compared as text, whereas
// ben_trib is compared with the key directly. Removing the cast would make PostgreSQL compare a
// text column with a number and fail.
TFormBenf::TFormBenf(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormBenf",
           .legenda = "Manutenção de Benefícios Tributários do Produto",
           .titulo = "BENEFÍCIOS TRIBUTÁRIOS DO PRODUTO [v21.01.27.01]",
           .chaveMenu = "formbenf",
           .topicoAjuda = 38,
           .tabela = "beneficios",
           .chaves = {"ben_id"},
           .sequencia = "beneficios_ben_id_seq",
           .campoDescricao = "ben_des",
           .textoEntidade = "o Benefício Fiscal",
           .sqlBusca = "select ben_id, ben_des from beneficios where ben_des like :0 order by ben_des",
           .tituloListagem = "Benefícios Tributários do Produto",
           .sqlListagem = "select ben_id, ben_des from beneficios order by ben_des",
           .dicaListagem = "Listagem de Benefícios Tributários do Produto",
           .entradas = {{.controle = "DBEditDescricao", .rotulo = "Descrição", .campo = "ben_des", .tamanho = 80, .obrigatorio = true},
                        {.controle = "DBEditCBenef", .rotulo = "Código do benefício", .campo = "ben_cbenef", .tamanho = 10},
                        {.controle = "DBEditDtIni", .rotulo = "Dt.Inicio", .campo = "ben_dtini", .tipo = TipoEntrada::Data},
                        {.controle = "DBEditDtFim", .rotulo = "Dt.Fim", .campo = "ben_dtfim", .tipo = TipoEntrada::Data},
                        {.controle = "DBEditObs", .rotulo = "Observação", .campo = "ben_obs", .tamanho = 254}},
           .recusasExclusao = {{"select cliparcod from cli where clibeneficio = cast(:0 as varchar) limit 1",
                                "Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Cliente."},
                               {"select ben_trib_id from ben_trib where ben_trib_ben_id = :0 limit 1",
                                "Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Produto."}}},
          pai)
{
}
