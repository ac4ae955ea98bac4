/*
 * Supplies the declaration of the supplier representative register, which the TFormRep constructor
 * passes to TFormPapel to build the window.
 */
#include "registers/parties/people/FormRep.h"

TDefinicaoPapel DefinicaoRepresentante()
{
    TDefinicaoPapel d;
    d.papel = {QStringLiteral("rep"), QStringLiteral("repparcod"), QStringLiteral("o Representante"), TRegraDocumento::CPFouCNPJ, true};
    d.chaveMenu = QStringLiteral("formrep");
    d.nomeJanela = QStringLiteral("FormRep");
    d.legenda = QStringLiteral("Representante de Fornecedor");
    d.titulo = QStringLiteral("REPRESENTANTE DE FORNECEDOR [v26.08.06.01]");
    d.topicoAjuda = 33;
    d.rotuloDocumento = QStringLiteral("C.N.P.J./C.P.F.");
    // The area code and the phone are what must be filled in; parcnpjcpf is not in this list.
    d.obrigatorios = {QStringLiteral("pardddfone"), QStringLiteral("parfone")};
    d.mostraWww = true;
    // The window passes this flag to LigarCampoDocumento for the document field.
    d.documentoComLetras = true;
    // There are two separate reasons to refuse, each with its own message, so the user learns
    // whether a supplier category or a purchase order holds the representative.
    d.recusas = {{QStringLiteral("select fcrrepparcod from fcr where fcrrepparcod= :0 limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Representante está sendo utilizado em Categorias do Fornecedor!")},
                 {QStringLiteral("select pcrepparcod from pc where pcrepparcod= :0 limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Representante está sendo utilizado em Pedidos de Compra!")}};
    d.sqlBusca = QStringLiteral("select repparcod,pardes as Descrição,parcnpjcpf as CNPJCPF from rep join par on repparcod=parcod where pardes like :0 "
                                "order by pardes");
    d.tituloListagem = QStringLiteral("Representantes");
    d.sqlListagem = QStringLiteral("select repparcod,pardes as Descrição,parcel as Celular,parfone as Residencia from rep,par where repparcod=parcod "
                                   "order by pardes");
    return d;
}
