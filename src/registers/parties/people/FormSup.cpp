/*
 * Supplies the declaration of the supervisor register, which the TFormSup constructor passes to
 * TFormPapel to build the window.
 */
#include "registers/parties/people/FormSup.h"

TDefinicaoPapel DefinicaoSupervisor()
{
    TDefinicaoPapel d;
    // The table is named supervisor while its columns start with sup, so one name cannot be
    // derived from the other.
    d.papel = {QStringLiteral("supervisor"), QStringLiteral("supparcod"), QStringLiteral("o Representante Comercial de Venda"),
               TRegraDocumento::CPFouCNPJ, true};
    d.chaveMenu = QStringLiteral("formsup");
    d.nomeJanela = QStringLiteral("FormSup");
    d.legenda = QStringLiteral("Manutenção de Supervisores");
    d.titulo = QStringLiteral("SUPERVISORES [v26.08.06.4]");
    d.obrigatorios = {QStringLiteral("parcnpjcpf"), QStringLiteral("parrg")};
    // The trade name is shown but HabilitarEdicao keeps it read-only, even during an insert.
    d.mostraFantasia = true;
    d.mostraWww = true;
    d.campoCategoria = QStringLiteral("supcrcod");
    // an excluded invoice or order no longer ties the supervisor
    d.recusas = {{QStringLiteral("select rcasupparcod from rca where rcasupparcod = :0 limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Supervisor está sendo usado em R.C.A.!")},
                 {QStringLiteral("select nfsupparcod from nf where nfsupparcod = :0 and nfsta<> 'EX' limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Supervisor está sendo usado em Notas Fiscais!")},
                 {QStringLiteral("select pvsupparcod from pv where pvsupparcod = :0 and pvsta <> 'EX' limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Supervisor está sendo usado em Pedido de Venda!")}};
    // This is an inner join, so the name filter inside the on clause works as it would in a where.
    d.sqlBusca = QStringLiteral("select supparcod,pardes as Descrição,parcnpjcpf as CPF from supervisor join par on supparcod = parcod and "
                                "(pardes like :0) order by pardes");
    d.tituloListagem = QStringLiteral("Supervisores ");
    // Only parties with parsit A are listed, whereas the search above also finds inactive ones. An
    // inactive supervisor can thus be opened though the listing omits him.
    d.sqlListagem = QStringLiteral("select supparcod as Codigo,pardes as Descrição,parcel as Celular,parfone as Residencia,parfax as Fax "
                                   "from supervisor join par on parsit='A' and supparcod=parcod order by pardes");
    return d;
}
