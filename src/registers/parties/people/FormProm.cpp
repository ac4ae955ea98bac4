/*
 * Supplies the declaration of the promoter register; the TFormProm constructor hands it to
 * TFormPapel, which does the rest.
 */
#include "registers/parties/people/FormProm.h"

TDefinicaoPapel DefinicaoPromotor()
{
    TDefinicaoPapel d;
    d.papel = {QStringLiteral("prom"), QStringLiteral("promparcod"), QStringLiteral("o Promotor "), TRegraDocumento::CPFouCNPJ, true};
    d.chaveMenu = QStringLiteral("formprom");
    d.nomeJanela = QStringLiteral("FormProm");
    d.legenda = QStringLiteral("Manutenção de Promotores");
    d.titulo = QStringLiteral("PROMOTORES [v20.11.16.01]");
    d.obrigatorios = {QStringLiteral("parcnpjcpf")};
    // Naming this column is what makes the window build the category row.
    d.campoCategoria = QStringLiteral("promcrcod");
    // A single client that names the promoter is enough to refuse the delete.
    d.recusas = {{QStringLiteral("select clipromparcod from cli where clipromparcod = :0 limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Promotor está sendo usado em Clientes!")}};
    // The text typed by the user is matched against pardes, and both active and inactive promoters
    // are found.
    d.sqlBusca = QStringLiteral("select promparcod,pardes as Descrição,parcnpjcpf as CPF from prom,par where (promparcod=parcod) and (pardes like :0) "
                                "order by pardes");
    d.tituloListagem = QStringLiteral("Promotores");
    d.sqlListagem = QStringLiteral("select promparcod,pardes as Descrição from prom,par where promparcod=parcod order by pardes");
    return d;
}
