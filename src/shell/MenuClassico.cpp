/*
 * Holds the classic menu as a fixed tree of entries and decides what happens when one of them is
 * chosen. The tree is built once, on first use, and the lookups hand out pointers into it. An
 * entry's routine key goes first to SituacaoItemMenu, which tells whether it can be used and, if
 * not, why; ExecutarItemMenuClassico asks it again at the moment of choice, then records the
 * entry's name in ItemMenuAtual and opens the routine. AbrirEntradaOuRotina is the shorter path
 * for a caller holding only a name or a key: it opens without that check and shows no message
 * itself.
 */
#include "shell/MenuClassico.h"

#include "framework/core/Aplicacao.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/forms/Mensagem.h"
#include "shell/DespachoRotinas.h"
#include "shell/RotinasMenuClassico.h"

namespace {

using Itens = QList<ItemMenuClassico>;
using Tipo = TipoItemMenuClassico;

// The common base of the helpers below. Name and caption are decoded as UTF-8 because captions
// carry accents, as in "Benefícios Fiscais"; the keys in the table are plain ASCII, for which
// Latin-1 gives the same text. Kinds that open no routine leave the key empty, and destino and
// oculto keep their defaults unless the caller sets them afterwards.
ItemMenuClassico item(Tipo tipo, const char *nome, const char *legenda, const char *chave = "")
{
    ItemMenuClassico i;
    i.tipo = tipo;
    i.nome = QString::fromUtf8(nome);
    i.legenda = QString::fromUtf8(legenda);
    i.chave = QString::fromLatin1(chave);
    return i;
}
// An entry that opens the routine of a menu key.
ItemMenuClassico R(const char *nome, const char *legenda, const char *chave) { return item(Tipo::Rotina, nome, legenda, chave); }
// An entry that names no routine.
ItemMenuClassico N(const char *nome, const char *legenda) { return item(Tipo::SemRotina, nome, legenda); }
// A separator has neither name nor key, only the caption "-". Its kind is what the other functions
// test, so the caption plays no part in their decisions.
ItemMenuClassico S() { return item(Tipo::Separador, "", "-"); }
// A submenu owns its children by value, so nested calls build the innermost lists first and the
// outermost one ends up holding the whole tree. An empty list is accepted, as for "Sobre".
ItemMenuClassico M(const char *nome, const char *legenda, Itens itens)
{
    ItemMenuClassico i = item(Tipo::Submenu, nome, legenda);
    // The list was received by value, so moving it passes it on without another copy.
    i.itens = std::move(itens);
    return i;
}

// Entries that need more than the helpers can set are prepared as locals first and then copied
// into their places in the list. Setting a field on such a local after the return expression has
// been built would have no effect, so new special entries belong before it.
Itens montarMenuClassico()
{
    // The only entry of kind Fechar. It has no key, so it is neither collected among the routines
    // nor found by name.
    ItemMenuClassico fechar = item(Tipo::Fechar, "fechar", "Fechar");
    ItemMenuClassico divergencias = R("vencardiv", "Divergências", "formdivped");
    // The call is wrapped in a function so that it runs each time the entry's state is asked for.
    // The tree lives for the whole run, so calling ChaveDivergencias here would freeze its first
    // answer, and an exception from it would stop the entire menu from being built.
    divergencias.destino = [] { return ChaveDivergencias(); };
    ItemMenuClassico tributacao = R("tribinv1", "Tributação dos Produtos", "tribprodutos");
    // Only a mark on the entry: coletar does not look at it, so this routine is still listed by
    // ItensRotinaMenuClassico and can still be opened through its name, "tribinv1".
    tributacao.oculto = true;

    // The order here is the order of the menu and of the collected routines. Names are compared
    // exactly, upper and lower case included, and the first match wins, so a new routine needs a
    // name not yet used by another; "Municípios" has an empty one and cannot be looked up. Turning
    // an N entry into an R entry with a key is enough to make it searchable and subject to the
    // availability check. An "&" in a caption marks the shortcut letter by the usual menu
    // convention and is not part of the name.
    return {
        M("ca", "Cadastros",
          {R("caban", "Bancos", "formban"), R("cadbenf", "Benefícios Fiscais", "formbenf"), N("caBoletos", "&Boletos Laser"),
           R("caconfetiq", "&Configurar Etiquetas", "frmconfgetiq"), R("caconf", "Configurações", "formconf"), R("cacbo", "C.B.O.s", "formcbo"),
           R("cacfop", "C.F.O.P.s", "formcfop"), R("cadepe", "Departamentos", "formdepe"), R("caemp", "Empresas", "formemp"), R("cauf", "Estados", "formuf"),
           R("cafun", "Funcionários", "formfun"), R("cafunc", "Funções", "formfunc"), R("CadGtEntr", "Grupos de Tributações de Entrada", "formgtentr"),
           R("cagt", "Grupos de Tributações", "formgt"), N("cagtfederal", "Grupo de Tributação Federal"),
           R("caregtrib", "Regime de Tributação", "formregtrib"), N("comestgt", "Tributação por Produto e por UF"),
           R("cadtmex", "Motivos de Exclusão", "formtmex"), R("", "Municípios", "formmun"), R("caopnf", "Operações da NF", "formopnf"),
           R("capais", "Países", "formpais"), R("capcred", "Proteção ao Crédito", "formpcred"), R("casece", "Seções", "formsece"),
           R("CadLayEtiqZebra", "Etiquetas Zebra", "formlayetiqzebra"), N("CadMotNV", "Motivos de Não Venda"),
           R("CadFeriados", "Feriados", "formferiados"), R("cancm", "Cadastro de NCM", "formncm"), S(), fechar,
           R("CadAjusteCusto", "Ajuste de Custos", "formajustecusto"), N("cadConcCartao", "Conciliação de Cartão"), N("meta", "Meta"),
           R("CadDescPv", "Desconto de Pedido", "formdescpv"), N("atualCusto", "Atualizacao de Custo")}),
        M("co", "Compras",
          {R("cogce", "Gerentes de Categorias", "formgce"), R("corep", "Representantes", "formrep"),
           M("coforn", "Fornecedores", {R("coforfor", "Fornecedores", "formforn"), R("comFornDistri", "Distribuições", "formdistr")}),
           M("copro", "Produtos",
             {R("coproapp", "Aplicações", "formapp"), R("coproatucreal", "Atualizar Custo Real", "formatucreal"), R("coprocat", "Categorias", "formcat"),
              R("coprocesta", "&Cesta Básica", "formcesta"), R("coprodepp", "Departamentos", "formdepp"),
              N("coprolistpro", "&Listagem de Produtos"), N("coproembpro", "Manutenção das Embalagens de Venda"),
              N("coprosit", "Manutenção de Situações"), R("copromarcas", "Marcas", "formmarca"), R("copropro", "Produtos", "formpro"),
              R("coprosecp", "Seções", "formsecp"), N("coproseg", "Segmentos"), R("coproscat", "SubCategorias", "formscat"),
              N("coprosseg", "SubSegmentos"), R("coproagrup", "Agrupamento", "formagrup"),
              R("ComProSugCad", "Sugestão de Cadastro", "frmsugcad"), R("ComProFam", "Familia de Produto", "formfam"), R("coprounidade", "Unidades", "formunidade"),
              R("ComProdImprEtiq", "Impressão de Etiquetas", "formimpretiq"),
              R("ComProAdminPro", "Administração de Produtos", "formadmpro"),
              R("coprocestaprop", "Proposta Cesta Básica", "formcestaprop")}),
           N("copc", "Pedidos"),
           M("conf", "Entrada",
             {R("confnf", "Notas Fiscais", "formnf"), R("confmf", "Manifesto", "formnfmf"),
              R("ComEnLote", "Manutenção de Lotes", "formlote"), R("CompEntrNfProd", "Notas Fiscais de Produção", "formnfprod"),
              R("ComPedEntPedCompra", "Entrada Pedido de Compra", "formnfpedcompra"),
              R("ComEntManNF", "Manutenção de Notas de Entrada", "formmannf"), R("ComEntrLote", "Entrada de Lote", "formentrlote")}),
           R("cosug", "Sugestão de Preços", "formsugestao_preco"), N("compdesag", "Desagregação"), R("coatuentr", "Atualização de Entradas", "formatuentr"),
           R("coatupre", "Atualização de Preços", "formatupre"), R("codevfor", "Devolução para fornecedor", "formnfdev"),
           R("codevforncar", "Devolução Fornecedor por Carregamento", "formdevforncar"),
           R("coautrec", "Autorização de Recebimento", "formautrec"), R("copedcompra", "Pedido de Compra", "formpedcompra"),
           N("coprecmarj", "Precificação com Marjoração"), N("copreccolunas", "Precificação Colunas STP"),
           R("CompConPed", "Consulta Pedido de Compra", "formconsultapc"), R("copreco", "Precificação", "formpreco"), R("cotrib", "Tributação", "formtrib"),
           R("CoTribPro", "Tributação por Produto", "formtribpro"), N("coTribEmpTransf", "Tributação de Transferencia entre Empresas"),
           N("coBenef", "Beneficios"), N("coTribBenef", "Tributação por beneficio"), R("coProServ", "Serviços", "formproserv"),
           R("coPVServ", "Nota de Serviço", "formpvserv"), R("coNFImport", "Nota de Importação", "formnfimport")}),
        M("finn", "Financeiro",
          {R("finnbg", "Balanço Gerencial", "formbalanco_gerencial"),
           M("finnpag", "Contas a Pagar",
             {R("finnpagman", "Lançamento", "formcprpag"), R("finnpagrendoc", "Renegociação", "formrendocpag"), R("finnbaipg", "Baixa", "formbaipag"),
              R("finpagcheque", "&Pagamento com Cheque", "frmpagcheque"),
              R("finpagdocterceiros", "Pagamento com Documentos de Terceiros", "formpagdoc"),
              R("fin_estbaicp", "Estorno de Baixa", "fin_estbaicp"), R("fincpsispag", "Sispag", "fincpsispag"),
              R("fincpcancpagcheque", "Cancelamento de Pagamento com Cheque", "frmcancheque"),
              R("GerDocConPagar", "Gerencia de Carteira de Documentos a pagar", "formrecgercart"),
              R("FinCPRel", "Relatorio de Contas a Pagar", "formcprelfin")}),
           M("finnrec", "Contas a Receber",
             {R("finnrecman", "Lançamento", "formcprrec"), R("finnrecefCar", "Efetivação de Carregamento", "formef"),
              R("finnrecrendoc", "Renegociação", "formrendocrec"), R("finnbairc", "Baixa", "formbairec"),
              R("finnrecdevdoc", "Devolução de Cheques", "formdevdoc"), R("finnreapdoc", "Reapresentação de Cheques", "formreapdoc"),
              R("finndepcustdescdoc", "Depósito/Custódia/Desconto de Cheques", "formdepcustdescdoc"),
              N("ImprimirBoleto1", "Impressão de Boletos Avulsos"), R("fin_estbairc", "Estorno de Baixa", "fin_estbairc"),
              R("finrecprotesto", "Protesto de Títulos", "formprotesta"),
              R("FinRecEstprotesto", "Estorno de Protesto", "formestprotesto"),
              R("fincranttit", "Antecipação de Títulos", "formanttit"),
              M("Vales1", "Manutenção de Vales",
                {R("FinCRManValeLan", "Lançamento", "formvale"), R("finrecvalebai", "Baixa", "formbaivale"),
                 R("FinCRManValeRen", "Recebimento de Vales", "formrendocvale")}),
              R("FinCRBordDoc", "BorderoDoc", "formbordero"), R("FinEstAnt", "Estorno de Antecipação", "formestant"),
              R("Finestcustche", "Estorno de cutódia de cheque", "formestcustcheque"),
              R("GerDocConRec", "Gerencia de Documento de contas a receber", "gerdocconrec"),
              R("FinCRRel", "Relatório de Contas a Receber", "formcrrelfin"),
              R("finnrecefBalcao", "Efetivação Balcão", "formefbl"), R("finreccaixabalcao", "Caixa Balcão", "formcaixabalcao"),
              R("finreccaixabalcaotef", "Caixa Balcão TEF", "formcaixabalcaotef"), N("finrecacertocaixa", "")}),
           M("finncx", "Movimento de Caixa",
             {R("finncxcx", "Caixas", "formcx"), R("finncxfech", "Fechamento", "formfechcx"), R("finncxlanccx", "Lançamentos", "formlanccx"),
              R("finncxtransf", "Transferência", "formtransf"), R("finncxestorno", "Estorno de Lançamento", "formestornocaixa"),
              R("finncxestornofech", "Estorno de Fechamento", "formestfechcx"),
              R("FinMvCxExtMvCx", "Extrato de Movimentação de Caixa", "frmextrmovcx")}),
           R("finntdvch", "Tipos de Devolução de Cheques", "formtdvch"), N("fingc", "Grupo de Contas"),
           R("fincontas", "Contas Gerenciais", "formconta"), R("finntbon", "Tipos de Bônus", "formtbon"), R("finntb", "Tipos de Baixa", "formtb"),
           R("finntc", "Tipos de Cobrança", "formtc"), R("finntcxmv", "Tipos de Movimentação do Caixa", "formtcxmv"),
           R("finncarprorrog", "Carta de Prorrogação", "formecartapr"),
           R("fincfrete_ent", "&Conhecimento de Frete - Entrada", "frmcfrete_ent"),
           R("fin_centro_custos", "Centro de Custos", "frmcentro_custo"), R("FinContrCob", "Contrato de Cobrança", "formcontrcob"),
           R("FinDemContas", "Demonstrativo de Contas", "formdemcontas"), N("FinRelPlanoContas", "Relatorios de Plano de Contas"),
           R("fincxvarejo", "Caixa Varejo", "frmcxvarejo"), R("fingp", "Grupo Principal", "formgrupoprinc"),
           R("fincfrete_sai", "Conhecimento de Frete - Saída", "frmcfrete_sai")}),
        M("ven", "Vendas",
          {R("venexportaquorda", "Exportação para Força de Vendas", "quorda"), R("venprac", "Praças", "formpraca"),
           M("venlp", "Livro de Preços",
             {N("venlpllp", "Listagem"), R("venlpclp", "Colunas do Livro de Preços", "formclp"), R("venlplp", "Manutenção", "formlp"),
              R("VenLpTabPreco", "Tabela de Preços", "formtabpreco")}),
           R("venrota", "Rotas", "formrota"), R("venloc", "Localidades", "formloc"), R("venreg", "Regionais", "formreg"), R("venrca", "RCA", "formrca"),
           R("VenSup", "Supervisor", "formsup"), R("venav", "Áreas de Venda", "formarea_venda"),
           R("venprom", "Promotores", "formprom"), R("venra", "Ramos de Atividades", "formra"),
           R("vencg", "Grupo de Cliente", "formcliente_grupo"), R("venpp", "Planos de Pagamento", "formpp"),
           M("vencli", "Clientes",
             {R("venclicli", "Clientes", "formcli"), R("VenCliRelRef", "Relação de Referencias", "frmrelrefcli")}),
           R("venvei", "Veículos", "formvei"), R("venmot", "Motorista", "formmot"),
           M("venpv", "Pedidos",
             {R("venpvapoioor", "Apoio Orçamento", "frmapoio"), N("VenPvApoioAC", "Aprovação de Crédito"),
              N("venpvapoioap", "Aprovação de Pedidos"), S(), R("venaprov", "Aprovação de Pedidos", "formpvaprov"),
              N("venpedCarPed", "Carteira de Pedidos"), N("venpvpvob", "Pedido - Balcão"),
              R("venpvpvoa", "Pedido - Telemarketing Ativo", "formpvtl"),
              R("venpvpvop", "Pedido - Telemarketing Passivo", "formpvtlpassivo"),
              R("venpedvarejo", "Pedido - Varejo", "formpvvarejo"),
              R("VenPedECF", "ECF - Emissor de Cupom Fiscal", "formecf"), R("venpvmapped", "Mapeamento de Pedidos", "formmapped"),
              N("venpvreimpmappv", "ReImpressão de Mapa de Pedido"), R("venpvqtdepv", "Qtde de Pedidos", "frmqtdepv"),
              R("venpedvoltarpedidos", "Voltar Pedidos", "formestped"), R("VenPedpvAdmin", "Pedido - Admin", "formpvadmin"),
              R("VenPedConPv", "Consulta de Pedidos", "formconpv"),
              R("consultapvcar", "Consulta de Pedidos Carregamento", "formconsultapvcar"),
              R("VenPedMaqECF", "Máquinas ECF", "formmaqecf"), R("VenPedCancECF", "ECF - Cancelar Cupom Fiscal", "formcancelarcupom"),
              R("VenPedECFUtil", "Utilitário ECF", "formecfutil"), R("venpvbalcao", "Pedido Balcão", "formpvbalcao"),
              R("venpvcb", "Pedido de Venda Cesta Básica", "formpvcb"),
              R("vencestapropaprov", "Aprovação Proposta Cesta Básica ", "formcestapropaprov"),
              R("vencestaep", "Entrada Produção Cesta Básica", "formcestaep"),
              R("vencestaop", "Ordem de Produção Cesta Básica", "formcestaop"),
              R("vencarpv", "Montagem de Carregamento Por Pedido", "formcarpv"),
              R("venhoneywell", "Contagem - HoneyWell", "formhoneywell"),
              R("venpvtrocaitem", "Alterar Item da Cesta Basica", "formcestaopalt")}),
           M("vencar", "Carregamento",
             {R("vencarcarped", "Carregamento por pedido", "formcar"), R("vencarcarnotas", "Carregamento por notas fiscais", "formcarnf"),
              divergencias, R("vencarlcar", "Listagem", "formlcar"), R("vencarreimprmapa", "ReImpressão Mapa de Separação", "formreimprmapa"),
              R("I1", "Impressão Mapa de Separação por Notas Fiscais", "formimprmapanf"),
              N("vencarretcar", "Retirar pedido de Carregamento Mapeado"), R("VenCarTroca", "Troca de Produto", "formtrocaitem"),
              R("VenCarRetNfCar", "Retirar Nota Fiscal de Carregamento Mapeado", "formretnfcar"),
              R("venCarMapaColeta", "Impressão Mapa Coleta", "formimprmapacoleta")}),
           M("venfat", "Faturamento",
             {R("venfatcancnf", "Cancelamento de Nota Fiscal", "formcancnf"), R("venfatexped", "Expedição", "formexped"),
              R("venfatfat", "Faturamento", "formfat"), R("venfatfatPed", "Faturamento por Pedido", "formfatped"),
              R("venfatimprnf", "Impressão Nota Fiscal", "formimprnf"), R("venfatimprbol", "Imprimir Boletos", "formimprbol"),
              R("venfatimprbolLaser", "Imprimir Boletos Laser", "boletolaser"),
              R("venfatimprdp", "Imprimir &Duplicatas", "formimprdp"),
              R("venfatimprNpromissoria", "Imprimir Notas Promissórias", "formimprpromissoria"),
              R("venfatimprrascnf", "Imprimir Rascunho", "formimprrascnf"), R("venfatrelfatdia", "Imprimir Relatório de Faturamento Diário", "formrelfatdia"),
              N("venimprdanfe", "Imprimir DANFE"), R("venfatimprrom", "Impressão Romaneio", "formimprrom"),
              R("venfatlistbol", "&Listagem de Boletos", "frmrelbol"),
              R("venfatreimprnf", "ReImpressão de Nota Fiscal", "formreimprnf"),
              R("VenFatEstCanNF", "Estorno de Cancelamento de Nota Fiscal", "formestcancnf"),
              R("venfatctrlvolumes", "Controle de volumes", "formmanvol"),
              R("venfatctrltranspnf", "Controle do Transporte de Notas Fiscais", "formctrltranspnf"),
              N("VenFatNFE", "Nota Fiscal Eletrônica"), R("VenFatNFCCe", "Carta de Correção", "formnfcce"),
              R("venfatconfirmseppv", "Confirmar Separação de Pedido", "formconfirmseppv"),
              R("ManutenoNotaFiscaldeSada1", "Manutenção Nota Fiscal de Saída", "formmannfsai"),
              R("transfernciaentreFiliais1", "Transferência entre Filiais", "formtransestoque"),
              N("venadmcarreg", "Administração de Carregamento")}),
           N("venport", "Portaria"), R("venavarias", "Controle de Avarias", "formavarias"),
           R("vendevnf", "Devolução sem documento do Cliente", "formdevnf"), R("venCtrlLote", "&Controle de Lote", "frmctrllote"),
           R("ventdvnf", "Motivos de devolução de Nota Fiscal", "formtdvnf"), N("venImprCodBarras", "Imprimir Códigos de Barras")}),
        M("com", "Comercial",
          {M("comcomissao", "Comissão",
             {M("comcomissaocat", "Categorias",
                {N("comcomissaocatvend", "Categoria de Comissão de Vendedor"),
                 N("comcomissaocatprod", "Categoria de Comissão de Produto")}),
              R("comcomisaoprod", "Por Produto", "formcrce"), R("comcomissaoTC", "Por Tipo de Cobrança", "formcrtc"),
              R("comcomissaorecalccom", "Recalcular Comissão", "formrecalccom")}),
           R("comadmcarteira", "Administração de Carteiras", "formadmcarteira"),
           R("complespcli", "Planos de Pagamento Especiais do Cliente", "formclipp"),
           M("commetas", "Metas",
             {R("commetasrca", "Metas dos RCAs", "frmmetarca"), R("commetascli", "Metas dos Clientes", "frmmetacli"),
              R("ComMetaMRD", "Metas dos RCAs / Distribuições", "commetamrd")}),
           R("comcamp", "Campanhas", "formcamp"), R("vencotasvenda", "&Cotas de Venda", "frmcota_venda"),
           R("venvendasrca", "Manutenção de Vendas do RCA", "frmvendasrca"), R("commaladireta", "&Mala Direta", "frmmaladireta"),
           R("comexportcart", "&Exportar Carteira", "frmexportcart"),
           R("vendaAtu", "atualizacao de vendas de pedidos", "formatuprecped"), R("ComerBrinde", "Brindes", "formbrinde"),
           N("ComPoPro", "Políticas de Promoção"), R("ComPromocao", "Administrar Promoção", "formpromocao"),
           R("ComDescQtde", "Desconto por Qtde", "formdescqtde")}),
        M("Apoio", "Apoio",
          {R("apoio_adm_prospect", "Administração de Prospect", "formadmprospect"),
           R("apoio_canal_atendimento", "Canal de Atendimento", "formcanal_atendimento"),
           R("ApoioMetaVen", "Meta de Vendedor", "formmetavendedorapoio"), N("ApoioClassifven", "Classificação de Vendedor"),
           R("ApoioManVisitas", "Manutenção de visitas", "frmmanvisitas"),
           R("apoioReagVisitas", "Reagendamento de Visitas", "frmreagvisitas")}),
        M("cont", "Contabilidade",
          {R("controi", "Arquivos ROI", "formroi"), R("contexport", "Exportação", "exportcontabil"),
           R("contMovimentacao", "Movimentações", "contmovimentacao"),
           R("contvinscr", "Listagem de Inscrições Estaduais Inválidas", "formvinscr"),
           N("contlistvressarc", "Listagem dos Valores de Ressarcimento"),
           M("contlf", "Livros Fiscais",
             {R("contrvencpf", "Apuração de Vendas para CPF", "frmlfapvencpf"), N("contlfapicms", "Apuração de I.C.M.S."),
              R("contlfpiscofins", "Apuração de Pis/Cofins", "formlfpiscofins"), N("contlfcredout", "Crédito Outorgado"),
              N("contlfregent", "Registro de Entradas"), N("contlfreginv", "Registro de Inventário"),
              R("contlfreginvcred", "Registro de Inventário - Credito", "formlfreginvcredito"),
              N("contlfregsai", "Registro de Saídas"), R("contlfregsaicpf", "Registro de Saídas por CNPJ/CPF", "formlfregsaicpf"),
              N("contlfregsaicfop", "Registro de Entradas/Saídas por C.F.O.P."),
              R("contlfregsaiItem", "Registro de Saídas por Item da Portaria e  por C.F.O.P.", "formlfregitem"),
              N("contlfressarc", "Ressarcimento de I.C.M.S."), R("contlfrea", "REA", "formlfrea")}),
           R("contsintegra", "Sintegra", "formsintegra"), R("contLivroEletronico", "Livro Eletrônico", "formlivro_eletronico"),
           R("contImportarECF", "Importar ECF", "formimportaecf"), R("ContSped", "S.P.E.D.", "formsped"),
           N("ConSPEDPISCOFINS", "SPED PisCofins")}),
        M("util", "Utilitários",
          {R("utilbckup", "Backup...", "formbckup"), R("utilconfrontofiscal", "Confronto Fiscal", "frmconfrontofiscal"),
           R("utilconsultaNF", "&Consulta Notas Fiscais", "frmconsultanf"),
           R("utilctrlcontagemest", "Controle da Contagem de Estoque", "frmctrlcontagemest"),
           R("utilcontagemest", "Contagem de Estoque", "frmcontagemest"), N("utilFrac", "&Fracionamento"),
           R("utilimportacfrete", "&Importar Conhecimento de Frete", "frmcfretexml"),
           N("utilLayoutdeNotasFiscais", "&Layout de Notas Fiscais"),
           R("ManutenodeQuantidadeDivergente1", "Manutenção de Quantidade Divergente...", "formmnqtdediverg"),
           R("UtilMensagem", "Mensagem", "formmensagem"), R("UtiProsoft", "Ambiente ProSoft", "formprosoft"),
           R("UtiVIncr", "Listar Inscrição Inválida", "formvlnscr"), R("UtiDravel", "Ambiente Dravel", "formdravel"),
           R("utilimportpc", "Importar PC", "formimportpc")}),
        M("ace", "Acessos", {R("aceusu", "Usuários", "formusr"), R("acealtsenha", "Alterar Senha", "frmalterarsenha")}),
        M("rel", "Relatórios",
          {R("relEst", "Estoque - Preços", "frmrelestpreco"), R("relwkorp", "Zorvane Web", "webtalvik"),
           R("relclicomppro", "Clientes X Produto", "frmrelclicomppro"),
           R("relcliqtdeanimais", "Clientes X Qtde Animais", "frmrelcliqtdeanimais"),
           R("relvendaCPF", "Vendas para CPF", "frmrelvencpf"), R("RelMeta", "Meta X Faturamento", "relmeta"), tributacao,
           R("relprecmedio", "Preço Médio", "frmrelprecmedio"), R("relrelEst", "Relatório de Estoque", "frmrelest"),
           R("rellistpro", "Listagem de Produtos", "formlistpro"),
           R("relvenacu", "venda acumulada", "formvenacumulada"),
           R("RelRelFechCarga", "Relatório de Fechamento de Carga", "formrelfechcarga"),
           R("RelRelNfi", "Entradas e Saidas por Produto", "frmrelnfi"),
           R("RelReltotalVenCpf", "Relatório Total de Vendas para CPF", "formreltotalvencpf"),
           R("RelLancConfCega", "Lançamento de Conferencia Cega", "formlancconfcega"),
           R("RelAnaConfCega", "Análise de Conferência Cega", "formconfcega"), R("RelFluxoCaixa", "Fluxo Caixa", "formfluxocaixa"),
           N("RelEstRetro", "Relatório Estoque Retroativo")}),
        M("Prod", "Produção",
          {R("ProdICP", "Ítens de Custo de Produção", "formicustoprod"), R("ProdCompPro", "Composição de produtos", "formcomppro"),
           R("ProdOP", "Lançamento de ordem", "formop"), R("ProdNFEP", "Entrada de Produção", "formnfep"),
           R("ProdConsultaOP", "Consulta Ordem de Produçao", "formconsultaop")}),
        M("sobre", "Sobre", {}),
        M("Frotas", "Frotas",
          {R("FrotasTServ", "Tipos de Serviço", "formtiposervico"), R("FrotasLancServ", "Lançamento de Serviço", "formservico")}),
        M("Gen", "Gerencial", {N("Gerencial", "Gerencial")}),
    };
}

// Walks the tree depth first and appends to the caller's list, so the result follows the menu from
// top to bottom. For "Fornecedores" in "Compras" it adds coforfor, then comFornDistri. Separators,
// entries without a routine and the closing entry are passed over; a submenu contributes its
// children but not itself.
void coletar(const QList<ItemMenuClassico> &itens, QList<const ItemMenuClassico *> &r)
{
    // The loop variable has to stay a reference: its address is stored in the result, and with a
    // copy each pointer would dangle after its turn of the loop. For the same reason the tree must
    // outlive the collected list and must not be changed while the pointers are in use.
    for (const ItemMenuClassico &i : itens) {
        if (i.tipo == Tipo::Rotina) r << &i;
        else if (i.tipo == Tipo::Submenu) coletar(i.itens, r);
    }
}

} // namespace

// Returns the one shared tree by reference. The pointers given out by the functions below point
// into it, and being const it keeps its elements in place until the program ends.
const QList<ItemMenuClassico> &EstruturaMenuClassico()
{
    // A local static is initialized on the first call, and the language guarantees that this
    // happens once even if threads arrive together. If building throws, the next call tries again.
    static const QList<ItemMenuClassico> estrutura = montarMenuClassico();
    return estrutura;
}

// The list is new on every call and belongs to the caller, but the entries it points to belong to
// the shared tree and must not be deleted. Hidden routines are included.
QList<const ItemMenuClassico *> ItensRotinaMenuClassico()
{
    QList<const ItemMenuClassico *> r;
    coletar(EstruturaMenuClassico(), r);
    return r;
}

// Searches routine entries only, so the name of a submenu or of an entry without a routine, such
// as "venport", gives null. Each call collects the list anew and scans it in menu order, which
// suits a single choice better than a tight loop.
const ItemMenuClassico *ItemMenuClassicoPorNome(const QString &nome)
{
    // Without this test an empty name would find "Municípios", whose own name is empty, and a
    // caller with nothing to open would get that routine.
    if (nome.isEmpty()) return nullptr;
    // The temporary list lives until the loop ends. Returning from inside it is fine because the
    // pointer leads to the tree and not to the list.
    for (const ItemMenuClassico *i : ItensRotinaMenuClassico())
        if (i->nome == nome) return i;
    return nullptr;
}

// Accepts a menu entry's name or a routine key, with names tried first. "RelMeta" is an entry and
// opens its key "relmeta"; "relmeta" differs in case, matches no name and is used as a key
// directly. False is passed on when nothing was opened, and exceptions, including a refused
// permission, reach the caller because none is caught here.
bool AbrirEntradaOuRotina(const QString &nome)
{
    if (const ItemMenuClassico *item = ItemMenuClassicoPorNome(nome)) {
        // Set before opening, so that code running while the routine opens already finds the new
        // entry's name.
        ItemMenuAtual = item->nome;
        return AbrirRotinaPorChave(item->chave);
    }
    // No entry is involved on this path, so ItemMenuAtual keeps whatever name it had before.
    return AbrirRotinaPorChave(nome);
}

// The key goes into the text so that the user can report exactly which routine is meant: for
// "formban" the sentence ends in "(formban).". Callers pass the key that failed the check, which
// for an entry with a destination may be the destination's and not its own.
QString MotivoRotinaIndisponivel(const QString &chave)
{
    return QStringLiteral("Esta rotina ainda não está disponível nesta versão do Zorvane (") + chave + QStringLiteral(").");
}

// Answers without opening anything: disponivel tells whether the entry can be chosen, and motivo
// is filled only when it cannot. Since a destination is worked out on every call, the answer for
// the same entry may differ from one call to the next.
SituacaoItemMenuClassico SituacaoItemMenu(const ItemMenuClassico &item)
{
    // There is no default branch, which lets a compiler with the usual warnings point out a kind
    // added later and not handled. Routines are the only listed kind that leaves the switch and
    // goes through the checks below.
    switch (item.tipo) {
    case Tipo::Fechar:
    // A submenu counts as available whatever it contains, even when it is empty or all its
    // children are unavailable.
    case Tipo::Submenu:
        return {true, {}};
    // A separator gets the same answer as an entry without a routine, so it too carries a reason
    // text; a caller that lists reasons has to leave separators out by their kind.
    case Tipo::Separador:
    case Tipo::SemRotina:
        return {false, MotivoSemRotina};
    case Tipo::Rotina:
        break;
    }
    // The entry's own key is tested first, so the destination is not worked out for an entry that
    // could not be opened anyway. For "Divergências" this means "formdivped" first, then the key
    // ChaveDivergencias returns.
    if (!RotinaDisponivel(item.chave)) return {false, MotivoRotinaIndisponivel(item.chave)};
    // An empty function converts to false. Calling one would throw std::bad_function_call if
    // destino is a std::function, so the test must come before the call.
    if (item.destino) {
        // Declared outside the try because it is used after it. The try covers only the working
        // out of the key, so an exception from the availability check that follows is not mistaken
        // for unreadable settings.
        QString destino;
        try {
            destino = item.destino();
        } catch (const std::exception &) {
            return {true, {}};   // the settings cannot be read now: the choice will say why
        }
        // The reason names the destination's key, since the entry's own key has already passed.
        if (!RotinaDisponivel(destino)) return {false, MotivoRotinaIndisponivel(destino)};
    }
    return {true, {}};
}

// Runs the choice of an entry and reports the outcome to the user itself, returning nothing to the
// caller. An unavailable routine gives an information message, a refused permission a warning, and
// any other standard exception raised while opening goes to the application's handler.
void ExecutarItemMenuClassico(const ItemMenuClassico &item)
{
    // Of the other kinds only SemRotina has something to say. Fechar, submenus and separators
    // return silently, so choosing the closing entry through this function closes nothing.
    if (item.tipo != Tipo::Rotina) {
        if (item.tipo == Tipo::SemRotina) MostrarMensagem(MotivoSemRotina, tmInformacao);
        return;
    }
    // Asked again now instead of relying on what was known when the menu was shown, because the
    // destination may have changed since. ItemMenuAtual is still untouched at this point, so an
    // unavailable entry does not replace the current name.
    const SituacaoItemMenuClassico situacao = SituacaoItemMenu(item);
    if (!situacao.disponivel) {
        MostrarMensagem(situacao.motivo, tmInformacao);
        return;
    }
    try {
        // The name is recorded before the call and is not restored if opening fails, so after a
        // failure ItemMenuAtual still names the entry that was tried.
        ItemMenuAtual = item.nome;
        // Opens the entry's own key even when it has a destination; destino serves only the check
        // above. A False result is still possible after that check and gets the same text as an
        // unavailable routine.
        if (!AbrirRotinaPorChave(item.chave)) MostrarMensagem(MotivoRotinaIndisponivel(item.chave), tmInformacao);
    } catch (const ErroPermissaoRotina &e) {
        // Handlers are tried in order, so this one has to stay before the general one for a
        // refused permission to keep its own message and warning style.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        // Also the place where unreadable settings surface: SituacaoItemMenu lets such an entry
        // through, and if opening it then fails with a standard exception, the error is handled
        // here.
        TratarExcecaoAplicacao(e);
    }
}
