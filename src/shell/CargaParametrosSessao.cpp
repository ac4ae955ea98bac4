#include "shell/CargaParametrosSessao.h"

#include "framework/session/ParametrosSessao.h"
#include "framework/calendar/ParcelamentoPlano.h"
#include "shell/DMConf.h"

void CarregarParametrosSessao(int empresa)
{
    if (!DMConf || DMConf->empresa() != empresa || !DMConf->QueryConf.ativa()) CarregarConfiguracaoEmpresa(empresa);
    const TQueryConf &c = DMConf->QueryConf;
    NivelMaximoCentroCusto = c.conf_nivel_maximo_cc();
    FaturarEnderecoCadastro = c.conf_faturar_end_cad();
    ParcelaDiaSemana = c.conf_parcdiasemana();
    ParcelaFeriado = c.conf_parcferiado();
    EfetivarAutomatico = c.confefetivarauto();
    FaturarDataSaida = c.conffatdsaid();
    EfetivacaoAutomaticaPermitida = true;
}
