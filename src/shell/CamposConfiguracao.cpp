/*
 * Describes the settings window as data: which tabs exist, which column each setting belongs to,
 * how it is edited and, for codes, which queries find and describe them. Montador turns a long run
 * of calls into a flat list of fields, each carrying its tab, group and source. A second table,
 * lookups(), is tied to the fields by column name alone, so renaming a column means changing both.
 * All tables are built on first use and then kept unchanged for the life of the program, which is
 * why the public functions can hand out references and pointers to them.
 */
#include "shell/CamposConfiguracao.h"

#include "framework/search/CriadorSQL.h"

namespace {

using T = TipoCampoConf;

// Adds the settings of one box after another: aba()/grupo() choose where, the rest add.
class Montador {
public:
    // Fields in the order of the add() calls; nothing sorts them or removes repeated columns.
    QList<TCampoConf> campos;

    // Starts a tab and resets the rest of the state: the group becomes empty and the source goes
    // back to Conf unless one is given. A source chosen for one tab therefore cannot leak into the
    // next, and a tab whose settings stand in no group simply leaves out grupo().
    Montador &aba(const char *a, FonteCampoConf f = FonteCampoConf::Conf)
    {
        m_aba = QString::fromUtf8(a);
        m_grupo.clear();
        m_fonte = f;
        return *this;
    }
    // Applies to the fields added after it, until the next grupo() or aba(). An empty text ends
    // the current group while staying on the same tab.
    Montador &grupo(const char *g)
    {
        m_grupo = QString::fromUtf8(g);
        return *this;
    }
    // Changes the source partway through a tab, leaving tab and group as they are; the next aba()
    // undoes it.
    Montador &fonte(FonteCampoConf f)
    {
        m_fonte = f;
        return *this;
    }
    // Copies the current tab, group and source into the new field, so later calls to aba(),
    // grupo() or fonte() do not alter fields already added. The braces fill TCampoConf by
    // position: a member added or moved there has to be matched here. Labels are read as UTF-8
    // because they hold accents, while column names are plain ASCII, for which Latin-1 gives the
    // same text.
    Montador &add(const char *coluna, const char *rotulo, T tipo, QList<TOpcaoConf> opcoes = {})
    {
        campos.append({m_aba, m_grupo, QString::fromLatin1(coluna), QString::fromUtf8(rotulo), tipo, std::move(opcoes), m_fonte});
        return *this;
    }
    // Shorthand for the commonest kind of field, a mark with no list of options.
    Montador &m(const char *coluna, const char *rotulo) { return add(coluna, rotulo, T::Marcacao); }

private:
    // The position where the next add() will put its field.
    QString m_aba, m_grupo;
    FonteCampoConf m_fonte = FonteCampoConf::Conf;
};

// The value keeps the type it is given, so op(0, ...) holds an integer and op(QStringLiteral("S"),
// ...) a string. Choose the type the column itself uses, since a number and a letter code are not
// interchangeable when the stored value is looked up among the options.
TOpcaoConf op(const QVariant &valor, const char *texto) { return {valor, QString::fromUtf8(texto)}; }
// For columns that hold the letters S and N and are chosen from a list, as opposed to those added
// with m().
QList<TOpcaoConf> simNao() { return {op(QStringLiteral("S"), "Sim"), op(QStringLiteral("N"), "Não")}; }
// Uses each text both as the value and as what is shown, so {"S", "N"} gives the pairs S/S and
// N/N. The value is read as Latin-1 and the caption as UTF-8; the two agree only for ASCII, so an
// accented entry needs op() with an explicit value.
QList<TOpcaoConf> lista(std::initializer_list<const char *> textos)
{
    QList<TOpcaoConf> r;
    for (const char *t : textos) r << op(QString::fromLatin1(t), t);
    return r;
}
// Numbers the options from 1, with integer values: layouts(2) gives 1 "LayOut 1" and 2 "LayOut 2".
// A limit below 1 gives an empty list. Columns whose first layout is stored as 0 cannot use it and
// spell out their options.
QList<TOpcaoConf> layouts(int ultimo)
{
    QList<TOpcaoConf> r;
    for (int i = 1; i <= ultimo; ++i) r << TOpcaoConf{i, QStringLiteral("LayOut %1").arg(i)};
    return r;
}

// Builds the whole list in one pass, where the order of the statements is part of the meaning:
// each add() or m() lands in the tab and group named last above it, so moving a line can move its
// setting to another box. A column name does not identify one entry. conf_sug_valor_juros, for
// instance, is listed under both Baixa de Contas a Pagar and Baixa de Contas a Receber, so code
// that keys fields by column must expect more than one for the same name.
QList<TCampoConf> montarCamposConfiguracao()
{
    Montador c;
    c.aba("Configurações").grupo("Instalação");
    c.add("confdirinst", "Diretório de Instalação", T::Pasta);
    c.m("confportaria", "Utilizar Portaria");
    c.add("confwebporta", "Porta de Acesso (web)", T::Numero);
    c.add("confdirlogoinicial", "Diretório Logo Tela Inicial", T::Arquivo);
    c.grupo("Faturamento");
    c.m("conffatdsaid", "Faturar Vencimento a partir da Data de Saída");
    c.m("confefetivarauto", "Efetivar Automaticamente");
    c.m("confexccarmap", "Excluir Carregamento Mapeado");
    c.m("conf_faturar_end_cad", "Faturar por endereço de cadastro");
    c.m("conf_parcdiasemana", "Parcelar apenas em dias de Semana");
    c.m("conf_parcferiado", "Não parcelar em Feriado");
    c.m("conf_imprromcontato", "Imprimir Romaneio com informações dos Contatos");
    c.add("conf_perc_fat_cpf", "Limite de Faturamento mensal para CPF (%)", T::Valor);
    // The options carry the integer codes of the column, so their order may change on screen but
    // the numbers must stay with their texts.
    c.add("conf_tipo_frete_padrao", "Tipo de Frete Padrão - Pedido Varejo", T::Opcoes, {op(0, "CIF"), op(1, "FOB")});
    c.m("conf_perm_alt_tipo_frete", "Permite alterar tipo de frete");
    c.m("conf_valida_pv_nfe", "Validar Pedidos NFE");
    c.m("conf_div_st_parcelas", "Divide ST igualmente entre as parcelas");

    c.aba("Configurações 2").grupo("Calculo de Custo");
    c.add("confdpc", "Data da Próxima Correção Monetária", T::Data);
    c.add("conftm", "Taxa Mensal para Correção Monetária", T::Valor);
    c.grupo("Entrada de Nota Fiscal");
    c.m("confprorrogauto", "Prorrogar automaticamente os vencimentos de NF em atraso");
    c.add("confmfitemaitemmax", "Máxima de Fechamento da NF Item a Item", T::Valor);
    c.add("confmfitemaitemmin", "Mínima de Fechamento da NF Item a Item", T::Valor);
    c.add("confmfnfanf", "Fechamento Total da NF", T::Valor);
    c.add("confmfparcnf", "Fechamento das Parcelas da NF", T::Valor);
    c.m("conf_critica_tfrete", "Critica Tipo de Frete");
    c.m("conf_nf_trib", "Controlar Tributação de Ítens");
    c.m("conf_nf_permite_lancar_valor_in", "Permite lançar valor incorreto no quadro");
    c.grupo("Livro de Preço");
    c.m("confimprunidlp", "Imprimir Linha de Unidade");
    c.m("conf_lp_n_contr", "Imprimi Coluna Não Contribuinte");
    c.m("conf_lp_impr_codigo_barras", "Imprimi Coluna Codigo de Barras");
    c.grupo("LayOut's de Etiquetas");
    c.add("conflay_etiq_codbarras", "Cod.Barras", T::Numero);
    c.add("conflay_etiq_volumes", "Volumes", T::Numero);
    c.add("conflay_etiq_maladireta", "Maladireta", T::Numero);
    c.grupo("Monetário");
    c.add("conf_tx_juros", "Taxa de Juros", T::Valor);
    c.add("conf_mora", "Mora", T::Valor);
    // Leaves the Monetário group: the next two fields sit on the tab itself, until
    // grupo("Precificação").
    c.grupo("");
    c.add("conflayduplicata", "LayOut de Impressão de Duplicatas", T::Opcoes,
          {op(0, "Layout Formulario Contínuo"), op(1, "Layout Pré-Impresso 1"), op(2, "Layout Pré-Impresso 2"),
           op(3, "Layout Pré-Impresso 3"), op(4, "Layout Jato de Tinta")});
    // The codes here begin at 1, unlike the neighbouring list of duplicata layouts, which begins
    // at 0.
    c.add("confspedformulaprecocompra", "Composição de Preço de Venda", T::Opcoes,
          {op(1, "Valor total do item = (VLNF - DESC + VLIPI + VLST + DESP_ACESSORIAS + SEGURO + FRETE)"),
           op(2, "Valor total do item = (VLNF - DESC)")});
    c.grupo("Precificação");
    c.m("confaltprectbf", "Permite alterar Preço (Tmk, Bl, Fv)");
    c.grupo("Mapa de Separação");
    c.m("confimpsummapsep", "Imprimir sumário");
    c.m("confmappv", "Mapear Por Pedido");
    c.add("confmappvlay", "Layout do Mapa por Pedido", T::Numero);
    c.m("confquebraend", "Quebrar página por endereçamento");
    c.m("confimpobsmapsep", "Imprimir Observação");
    c.m("confimpmapauto", "Imprimir Mapa Automaticamente");
    c.add("confmapcarlay", "Layout do Mapa por Carregamento", T::Numero);
    // Stored as a letter, with the texts telling which orders each method picks up: A and M both
    // take approved orders and differ in whether the order already has a map, while F takes
    // invoiced ones.
    c.add("confcarregpvsta", "Método de Carregamento", T::Opcoes,
          {op(QStringLiteral("A"), "Pedidos aprovados (AA) sem mapa e sem carregamento"),
           op(QStringLiteral("M"), "Pedidos aprovados (AA) com mapa e sem carregamento"),
           op(QStringLiteral("F"), "Pedidos faturados (FT) sem carregamento")});

    c.aba("Configurações 3").grupo("Apoio");
    c.add("conf_ini_expediente", "Início do expediente", T::Hora);
    c.add("conf_fim_expediente", "Fim do expediente", T::Hora);
    c.m("conf_usa_apoio", "Usa Apoio");
    c.grupo("Renegociação");
    c.m("conf_esv_docnn", "Limpa o Nosso Número do título renegociado");
    c.grupo("Pedido de Compra");
    c.m("conf_pc_usa_gc_rep", "Usa Gerente de Compra e Representante");
    c.grupo("Produto");
    c.m("conf_usa_agrupamento", "Usa Agrupamento");
    c.m("conf_usa_conversao_de_emb", "Usa conversão de embalagens");
    c.m("conf_permite_dupli_codbarras", "Permite o mesmo código de barras para mais de um produto");
    c.m("conf_conversao_de_emb_auto", "Converte embalagens automaticamente");
    c.m("confgerarcodbarauto", "Gerar Código de Barras Automático");
    c.grupo("Caixa");
    c.m("conf_agrup_doc_baixa", "Agrupa Lançamento na Baixa de Doc.");
    c.m("conf_permite_agrup_cob_dist", "Permite Agrupar com Cobranças Distintas");
    c.m("confdiscrlancxmv", "Discrimina Mov. Caixa");
    c.m("conf_alt_cx_func", "Permite Alterar Caixa do Funcionário");
    c.grupo("Boletos");
    c.m("conf_agrupa_retorno_banco", "Agrupa Retorno para o Banco");
    c.grupo("Tabela de Preço");
    c.m("conf_exibe_ipi_tabela_preco", "Exibe IPI");
    c.m("conf_exibe_ean_tabela_preco", "Exibe EAN");
    c.grupo("Baixa de Contas a Pagar");
    c.m("conf_sug_dtpag_venc", "Sugere o Vencimento como Data de Pagamento");
    c.m("conf_sug_valor_juros", "Sugere valor com juros aplicados");
    c.grupo("Baixa de Contas a Receber");
    c.m("conf_sug_dtpag_venc_receber", "Sugere o Vencimento como Data de Pagamento");
    // The same column as in the previous group, so both marks stand for one stored value and not
    // for a separate choice for receivables.
    c.m("conf_sug_valor_juros", "Sugere valor com juros aplicados");
    c.grupo("Estorno de Antecipação");
    c.m("conf_alt_comp_est_ant", "Permite Alterar a data de competência do estorno");
    c.grupo("Parceiro");
    c.m("conf_clidtnasc_required", "Torna Data de Nasc. Campo Obrigatório");

    c.aba("Configurações 4").grupo("Contabilidade");
    c.add("confexeexport", "Executável Exportação", T::Texto);
    c.grupo("Romaneio");
    // Twelve numbered layouts, stored as 1 to 12; raising the argument is enough to offer another
    // one.
    c.add("conflayoutrom", "LayOut do Romaneio", T::Opcoes, layouts(12));
    c.grupo("");
    // Outside any group, and limited to the values 1 and 2.
    c.add("confmenu", "LayOut do Menu Principal", T::Opcoes, layouts(2));
    c.grupo("Efetivação");
    c.m("conf_usa_cobranca_em_carteira", "Usa cobrança em carteira");
    c.grupo("Importação");
    c.m("conf_usa_clicodcliimpor", "Usa Código do cliente antigo - para importação");
    c.m("conf_usa_forncodfornimpor", "Usa Código do forncedor antigo - para importação");
    c.grupo("Estoque e armazenamento");
    c.m("conftravaprodutosemestoque", "Trava venda para produto sem estoque (Gerencial)");
    c.m("conf_usa_controledelote", "Usa Controle de Lote");
    c.m("conftravaprodutosemestoquecont", "Trava venda para produto sem estoque (Contábil)");
    c.grupo("Devolução para Fornecedor");
    c.m("conf_perm_cpr_nfdev", "Permite Lançar Contas a Receber");
    c.grupo("Cliente");
    c.m("conf_ab_tr_debito_extra", "Abater Trocas do Crédito do RCA");
    c.m("conf_ab_bo_debito_extra", "Abater Bonificações do Crédito do RCA");
    c.grupo("Comercial");
    c.add("conf_tipo_meta", "Tipo de Meta por Negócio", T::Opcoes, {op(0, "Empresa"), op(1, "Departamento"), op(2, "Distribuição")});
    c.add("conf_total_parcial", "Pagamento da META", T::Opcoes, {op(0, "Total"), op(1, "Parcial")});
    c.m("conf_trab_sabado", "Trabalha aos Sábados");
    c.grupo("Conferência Cega");
    c.add("conf_tipo_conf_cega", "Tipos", T::Opcoes, {op(0, "Por Pedido"), op(1, "Por Carregamento")});
    c.add("conf_modo_produto", "Modo Inserção dos Itens", T::Opcoes, {op(0, "Informa a quantidade"), op(1, "Acumula a quantidade")});
    c.m("conf_usa_conf_cega", "Utiliza conferência cega");

    c.aba("Pedido de Venda").grupo("Balcão");
    // A T::Codigo field holds the code of a row in another table, and its queries come from
    // LookupConfiguracao under exactly this column name. Each T::Codigo column in this list has
    // its entry in lookups(); a new one needs an entry there too, or the search returns nullptr
    // for it.
    c.add("conf_cli_pvvarejo", "Cliente Padrão", T::Codigo);
    c.add("conf_rca_pvvarejo", "R.C.A. Padrão", T::Codigo);
    c.add("conf_opnf_pvvarejo", "Operação de Venda Padrão", T::Codigo);
    c.add("conf_tc_pvvarejo", "Cob Padrão", T::Codigo);
    c.m("conf_sug_desc_pvi", "Sugere Desconto no preço do Produto");
    c.m("conf_pv_altera_rca", "Permite alterar RCA");
    c.add("conf_pvvarejo_tc_disp", "Tipo de Conbrança Disponível", T::Opcoes, {op(0, "Todos"), op(1, "Apenas do Cliente em questão")});
    c.m("conf_pv_permite_alterar_caixa", "Permite alterar o caixa");
    c.add("conf_cx_pvvarejo", "Caixa Padrão", T::Codigo);
    c.add("conf_pp_pvvarejo", "Plano Padrão", T::Codigo);
    c.m("conf_apel_obrig_pvvarejo", "Apelido Obrigatório");
    c.m("conf_efetiva_pvvarejo", "Efetiva na Tela Balcão");
    c.m("confusafvnocaixabalcao", "Usa FV no Caixa Balcão");
    c.m("confusadesdobramentocxbalcao", "Força efetivação no caixa balcão");
    c.grupo("");
    c.add("confclipz", "Prazo de Venda do Cliente", T::Opcoes, {op(QStringLiteral("X"), "Prazo Máximo"), op(QStringLiteral("M"), "Prazo Médio")});
    c.m("confsubpvap", "Submete Pedido de Venda a Aprovação");
    c.add("confdiasatraso", "Qtde. Dias Atraso para Bloquear pedido", T::Numero);
    c.add("confchlimcredpzmaior", "Prazo Max. P/Credito", T::Numero);
    c.m("confimprascauto", "Imprimir Rascunho Automaticamente");
    c.m("confimpbolauto", "Imprimir Boleto Automaticamente");
    c.m("conf_critica_deb_cred", "Critica Débito/Crédito");
    c.m("conf_usa_bonificacao", "Usa Bonificação");
    c.m("conf_cestabasica", "Usa Cesta Básica");
    c.m("conf_usa_clicabecas_gado", "Usa Cabeças de gado");
    c.m("conf_usa_vende_pra_cpf", "Usa Bloqueio em Venda pra CPF");
    c.m("confvenvispedoutven", "Vendedor vizualiza os pedidos de outro vendedor");
    c.m("conf_usa_cortes", "Usa Controle de Cortes");
    c.m("conf_altera_pp", "Altera Plano de Pagamento");
    c.m("conf_emi_msg_pp_dife", "Emite mensagem p/ plano de pagamento diferente do máximo");
    c.add("confpercdescpv", "Perc Máx de desconto no valor total do pedido", T::Valor);
    c.add("confpvstadisp", "Status dos Pedidos disponíveis", T::Texto);
    c.m("conf_usa_qtde_frac", "Usa quantidade fracionada");
    c.m("conf_per_alt_pv_map", "Permite alterar pedido Mapeado");
    // The code kept here is usufunparcod, the user's partner code, and not the login, as its entry
    // in lookups() shows.
    c.add("conf_pv_usu_gerente", "Usuário Gerente", T::Codigo);
    c.m("conf_usa_pv_usu_gerente", "Utiliza validação do Gerente");
    c.m("conf_ecf_usa_gaveta", "Usa Gaveta (ECF)");
    c.m("confbloqgrupocliente", "Usa Bloqueio de Grupo de Cliente");
    // Sim/Não as a list with the letters S and N, where most of the settings around it are simple
    // marks.
    c.add("confusasolicitautorizdesc", "Usa Solicitação de Autorização de Desconto", T::Opcoes, simNao());
    c.m("confpvpermiteuverepetida", "Usa Embalagem Repetida");
    c.m("conf_usa_bloq_pv", "Usa Bloqueio de pedido");
    c.m("conf_usa_pv_orc", "Inicia o pedido em ORÇAMENTO");
    c.grupo("PDV");
    c.add("conflpecf", "Livro de Preços", T::Codigo);
    c.add("conflpclpecf", "Coluna", T::Codigo);
    c.grupo("TeleMarkting");
    // The stored number is one less than the one in the caption: "LayOut 1" is 0 and "LayOut 2" is
    // 1. This is why layouts(2) would not do here, as it would store 1 and 2. The adjacent string
    // pieces of the first option are joined by the compiler into one caption.
    c.add("conf_lay_col_disp_pvi", "LayOut de Busca de Produtos (Colunas exibidas)", T::Opcoes,
          {op(0, "LayOut 1 - Código, Embalagem, Descrição, Referência, qtde, qtde. reservada , qtde. bloqueada, qtde. Divergente, "
                 "Estoque Disp."),
           op(1, "LayOut 2 - Código, Embalagem, Descrição, Referência, Estoque Disp, Cod. barras, Preço.")});

    // No grupo() follows, and aba() has cleared the group, so the fields up to "NF-e" stand
    // directly on the tab.
    c.aba("Notas Fiscais - Saída");
    c.m("confnfrave", "Usa Nota Fiscal Rave");
    c.add("confsif", "Observação S.I.F.", T::Memo);
    c.m("conf_usa_nfe", "Usa Nota Fiscal Eletrônica");
    c.m("confimprdescnf", "Imprimir desconto aplicado na venda no DANFE");
    c.m("confnfenviaeanprincipal", "Imprimir Cod.Bar da Embalagem Principal no DANFE");
    c.m("confenviarcodbarsefaz", "Envia Cod.Bar. para SEFAZ");
    c.add("conflayrascunho", "LayOut da Impressão do Rascunho", T::Opcoes, layouts(8));
    c.grupo("NF-e");
    c.add("conf_nfe_uf", "UF do Web Service", T::Texto);
    c.add("conf_cert_num_serie", "Nº de Série do Certificado", T::Texto);
    c.add("conf_dir_arq_xml", "Pasta dos XML", T::Pasta);
    c.add("conf_dir_arq_pdf", "Pasta dos PDF do DANFE", T::Pasta);
    c.add("conf_arq_logo", "Logotipo do DANFE", T::Arquivo);
    c.m("conf_grava_xml_bd", "Gravar o XML no banco de dados");
    c.add("conf_danfe_lay", "LayOut do DANFE", T::Numero);
    c.add("conf_nfe_ordem_default", "Ordem dos Itens", T::Opcoes,
          {op(0, "Código"), op(1, "Descrição"), op(2, "Referência"), op(3, "CFOP")});
    c.add("conf_nfe_cof_ref_prod", "Código do Produto na NF-e", T::Opcoes, {op(0, "Código"), op(1, "Referência")});
    c.m("conf_mostra_desc_itens_nfe", "Mostrar desconto nos itens da NF-e");
    c.m("conf_nfe_consulta_auto", "Consultar NF-e automaticamente");
    c.add("conf_nfe_intervalo", "Intervalo da Consulta (min)", T::Numero);
    c.grupo("E-mail da NF-e");
    c.add("conf_email_smtp", "Servidor SMTP", T::Texto);
    c.add("conf_email_porta_smtp", "Porta", T::Numero);
    c.add("conf_email_usuario", "Usuário", T::Texto);
    // T::Senha and not T::Texto, so that whoever builds the editor can tell a password from
    // ordinary text.
    c.add("conf_email_senha", "Senha", T::Senha);
    c.m("conf_email_usa_aut", "Requer autenticação");
    c.m("conf_email_usa_ssl", "Usa SSL");
    c.add("conf_email_nome", "Nome do remetente", T::Texto);
    c.add("conf_email_email", "E-mail do remetente", T::Texto);
    c.add("conf_email_titulo", "Assunto", T::Texto);
    c.add("conf_email_text", "Texto do e-mail", T::Memo);

    c.aba("Notas Fiscais - Entrada").grupo("Custos");
    c.add("confdifcustoentrada", "Perc. de diferença no custo aceito", T::Valor);
    c.m("confusafretecustoentr", "Usa Frete");
    c.m("confusaipicustoentr", "Usa IPI");
    c.m("confusastcustoentr", "Usa Subst. Tributária");
    c.m("confusaoutrasdespcustoentr", "Usa Outras Despesas");
    c.m("confusaoutrasdespforncustoentr", "Usa Outras Despesas Fornecedor");
    c.m("conf_atualiza_custo_empresas", "Alimenta custo em todas as empresas");
    c.grupo("Entrada Cega");
    c.m("confusaentradacega", "Usa Entrada Cega");
    c.grupo("");
    c.m("conf_cadastra_pro_nf_entr", "Cadastra Produto na entrada");

    c.aba("Produção").grupo("Ordem de Produção");
    // Again stored one below the number in the caption: 0 for "LayOut 1" and 1 for "LayOut 2".
    c.add("conf_lay_impr_op", "LayOut da Impressão da Ordem de Produção", T::Opcoes,
          {op(0, "LayOut 1 - Impressão Matricial"), op(1, "LayOut 2 - Impressão Jato de Tinta")});

    c.aba("Relatórios Jasper");
    c.add("conf_jasper_banco", "Banco de Dados", T::Texto);
    c.add("conf_jasper_porta", "Porta", T::Numero);
    c.add("conf_jasper_ip", "Endereço IP", T::Texto);
    c.add("conf_jasper_caminho", "Caminho", T::Texto);
    c.add("conffantasiarazao", "Representação Cliente", T::Opcoes, {op(QStringLiteral("R"), "Razão"), op(QStringLiteral("F"), "Fantasia")});

    c.aba("Boleto Laser");
    c.add("conf_tipo_dt_emi_remessa", "Tipo de Data Emissão Remessa", T::Opcoes,
          {op(0, "Dt Lanc - Modificável em Renegociação/Efetivação"), op(1, "Dt Emi - Dt. Emissão da Nota")});

    c.aba("Força de Vendas");
    c.add("conf_fv_perc_min", "Margem Mínima de Preço", T::Valor);
    c.add("conf_fv_perc_max", "Margem Máxima de Preço", T::Valor);
    c.m("conf_fv_recusa_lim_cred", "Recusa Pedido por Limite de Crédito Excedido");
    c.m("conf_fv_sempre_pendente", "Recebe Pedido Sempre Pendente");
    c.m("conf_fv_usa_pp_cli_padrao", "Usa Plano de Pag Padrão (Máximo) do Cliente");
    c.m("conf_fv_recusa_item_sem_est", "Recusa Item sem Estoque");
    c.m("conf_fv_vende_bo_opnf_n_contab", "Vende com Boleto em Operação Não Contábil");
    c.m("conf_fv_pv_clibloq", "Aceita Pedido(Pendente) para Cliente Bloqueado");
    // The letter says what becomes of an order when cuts occur; it is also repeated in the
    // caption, so a changed code means a changed text.
    c.add("confcondicaocortepvfv", "No caso de ocorrer Cortes", T::Opcoes,
          {op(QStringLiteral("A"), "Mantém o status obtido no processamento anterior (A)"),
           op(QStringLiteral("P"), "Aceita o pedido como pendente (P)"), op(QStringLiteral("R"), "Recusa o pedido (R)")});
    c.add("confvincularboniftroca", "Vincular Bonificação/Troca", T::Opcoes, simNao());
    c.m("conf_fv_sempre_bloqueado", "Recebe Pedido Sempre Bloqueado");
    c.m("conf_fv_doc_mult_emp", "Recusa pedido com financeiro aberto em multiplas empresas");
    c.grupo("B2B");
    c.m("conf_b2b_sempre_pendente", "Recebe Pedido Sempre Pendente");

    c.aba("Cliente");
    c.m("conf_usa_abastecimento", "Usa Abastecimento de Mercadoria");
    c.m("conf_livro_cli_dados_gerenciais", "Usa Senha Livro preço/Dados Gerenciais");
    c.m("conf_permite_cpf_repetido", "Permite cadastrar cliente com mesmo CNPJ/CPF");
    c.add("confbloqgrupocliente", "Bloquear Grupo de Cliente", T::Opcoes, simNao());
    c.grupo("Bloquear Cliente Sem Venda");
    c.add("confbloqclisemvenda", "Bloquear cliente por", T::Numero);

    // The fields of this tab do not come from the Conf source, so they are marked CliPadrao for
    // the code that reads and writes them.
    c.aba("Cliente Padrão", FonteCampoConf::CliPadrao);
    c.add("ccpvllim", "Valor do Limite", T::Valor);
    c.add("ccpdiasvenclim", "Qtde Dias", T::Numero);
    c.add("ccpplpgcod", "Plano", T::Codigo);
    c.add("ccppzmax", "Prazo Max.", T::Numero);
    c.m("ccpbloq", "Bloqueado");
    c.m("ccpnegociacao", "Em Negociação");
    c.add("ccpvlminped", "Vl. Min. Pedido", T::Valor);
    c.add("ccpvlminbol", "Vl. Min. Boleto", T::Valor);
    c.add("ccpdespbol", "Vl. Despesas", T::Valor);
    // Only the price book below has the source CliPadraoLP, so it must stay the last field of the
    // tab or be followed by another fonte() call; a field added after it would otherwise take the
    // same source.
    c.fonte(FonteCampoConf::CliPadraoLP);
    c.add("ccplplpcod", "Livro de Preço do Cliente Padrão", T::Codigo);

    // Names no source, which puts the fields back on Conf after the tab before it.
    c.aba("Carregamento");
    c.add("confbloqmotefetpend", "Bloqueia motorista com acerto pendente a", T::Numero);

    c.aba("Financeiro").grupo("Contas de Transferencia entre caixas");
    c.add("confcontacredtransfcx", "Crédito", T::Codigo);
    c.add("confcontadebtransfcx", "Débito", T::Codigo);
    c.grupo("Efetivação Automática");
    c.add("confefetivarauto", "Ativar Efetivação Automática", T::Opcoes, simNao());
    c.add("confcxefetautomatica", "Caixa Para Efetivação Automática", T::Codigo);
    c.grupo("");
    c.add("confusadtentregaparagerarfin", "Usar Data De Entrega p/ Gerar Financeiro", T::Opcoes, simNao());

    c.aba("Contas a Pagar");
    c.add("confusaautorizacaocpag", "Usa Autorização de Contas a Pagar", T::Opcoes, simNao());

    c.aba("Meta");
    // The codes are whole words held as strings, and they must be kept letter for letter even when
    // a caption is reworded.
    c.add("conftipometa", "Tipo de Meta", T::Opcoes,
          {op(QStringLiteral("EMPRESA_VENDEDOR"), "Meta Vendedor"), op(QStringLiteral("VENDEDOR_DISTRIBUICAO"), "Meta Vendedor por Distribuição"),
           op(QStringLiteral("VENDEDOR_CATEGORIA"), "Meta Vendedor por Categoria")});

    c.aba("Regua de cobrança").grupo("E-mail");
    c.add("conf_regua_host", "Host", T::Texto);
    c.add("conf_regua_porta", "Porta", T::Numero);
    c.add("conf_regua_email", "Usuário", T::Texto);
    c.add("conf_regua_from", "De", T::Texto);
    // T::Lista with lista() stores the very text that is shown, here S or N, where simNao() would
    // show Sim and Não for the same letters.
    c.add("conf_regua_ssl", "SSL", T::Lista, lista({"S", "N"}));
    c.add("conf_regua_tsl", "TSL", T::Lista, lista({"S", "N"}));
    c.add("conf_regua_assunto", "Assunto", T::Texto);
    c.add("conf_regua_email_senha", "Senha", T::Senha);

    // All fields of this tab have the source PDV, since no fonte() call follows.
    c.aba("PDV", FonteCampoConf::PDV);
    c.m("conf_pdvusagaveta", "Usa gaveta");
    c.m("conf_pdvusabalanca", "Usa balança");
    c.m("conf_pdvusaconcentrador", "Usa concentrador");
    c.m("conf_pdvusatef", "UsaTEF");
    c.m("conf_pdvpreviewdanfe", "Usa preview DANFE");
    c.m("conf_pdvusarca", "Usa RCA");
    c.m("conf_pdvusaclientecart", "Usa cliente carteira");
    c.m("conf_pdvimprimeped", "Imprime pedido");
    c.m("conf_pdvpermitefecharcaixa", "Permite fechar caixa com documentos não enviados");
    c.m("conf_pdvusabuscaproduto", "Usa busca de produtos");
    c.m("conf_pdvusasincronismo", "Usa sincronismo");
    c.m("conf_pdvenvcont", "Envia contigência automaticamente");
    // C and P are the stored letters; the captions Cabeçalho and Item say whether the discount
    // belongs to the header or to the item.
    c.add("conf_pdvambientedesc", "Tipo de desconto", T::Opcoes, {op(QStringLiteral("C"), "Cabeçalho"), op(QStringLiteral("P"), "Item")});
    c.add("conf_pdvopnfnf", "OPNF NFce", T::Codigo);
    c.add("conf_pdvopnfdoc", "OPNF PV", T::Codigo);
    c.add("conf_pdvnfessltype", "SSLType", T::Lista,
          lista({"LT_all,", "LT_SSLv2", "LT_SSLv3", "LT_TLSv1", "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"}));
    // This list and the other library lists around it hold identifiers that are both value and
    // caption, so correcting a text for display would change what is stored.
    c.add("conf_pdvnfesslcryptlib", "SSLCryptLib", T::Lista, lista({"cryNone", "cryOpenSSL", "cryCapicom", "cryWinCrypt"}));
    c.add("conf_pdvnfesslhttplib", "SSLHttpLib", T::Lista, lista({"httpNone", "httpWinINet", "httpWinHttp", "httpOpenSSL", "httpIndy"}));
    c.add("conf_pdvnfessllib", "SSLLib", T::Lista,
          lista({"libNone", "libOpenSSL", "libCapicom", "libCapicomDelphiSoap", "libWinCrypt", "libCustom"}));
    c.add("conf_pdvnfesslxmlsignlib", "SSLXmlSignLib", T::Lista, lista({"xsNone", "xsXmlSec", "xsMsXml", "xsMsXmlCapicom", "xsLibXml2"}));
    // QList shares its data implicitly, so returning the member costs no copy of the fields.
    return c.campos;
}

// The from and where part shared by the description and the list of sales operations, so that both
// accept the same rows. It begins and ends with a space because the callers put a select before it
// and a further "and ..." after it; without those spaces the words would run together.
QString operacaoVenda()
{
    return QStringLiteral(" from opnf where opnfnat = 'S' and opnftopnfcod in ('VE', 'VV') and opnfsta <> 'C' and opnfsit <> 'I' ");
}

TLookupConf conta(const char *coluna, const char *tipo)
{
    const QString t = QString::fromLatin1(tipo);
    // The three members are the column, the query that describes one code and the query that lists
    // candidates. :0 is the code in the first query and the pattern for "like" in the second. The
    // left join keeps accounts without a group in the list, with an empty Grupo.
    return {QString::fromLatin1(coluna),
            QStringLiteral("select conta_descricao from conta where conta_id=:0       and conta_status<>'I'       and conta_tipo='%1'").arg(t),
            QStringLiteral("select conta_id, conta_descricao as Descrição, gc_descricao as Grupo from conta"
                           " left join grupo_conta on gc_id = conta_gc_id where conta_status <> 'I' and conta_tipo = '%1'"
                           " and cast(conta_descricao as varchar(254)) like :0 order by conta_descricao")
                .arg(t)};
}

// Takes the column as an argument because two columns use the same pair of queries:
// conf_tc_pvvarejo in lookups() and ccptctccod in LookupTipoCobranca. Both queries demand tccom =
// 'S'.
TLookupConf tipoCobranca(const char *coluna)
{
    return {QString::fromLatin1(coluna), QStringLiteral("select tcdes from tc where tccod=:0 and tccom = 'S' "),
            QStringLiteral("select tccod,tcdes as Descrição from tc where tccom = 'S' and cast(tcdes as varchar(254)) like :0 order by tcdes")};
}

// Leaves the writing of both queries to TCriadorSQL, from a table, its key and its description. It
// passes no condition, so lookups that must leave out rows, such as inactive ones, are written out
// by hand in lookups().
TLookupConf criador(const char *coluna, const char *tabela, const char *chave, const char *descricao)
{
    const TCriadorSQL s(QString::fromUtf8(tabela), QString::fromUtf8(chave), QString::fromUtf8(descricao));
    return {QString::fromLatin1(coluna), s.SQLDescricao, s.SQLLista};
}

// Built by the lambda on the first call; C++ guarantees that a local static is initialised once
// even when threads arrive together. The list is const and never grows, so the element addresses
// that LookupConfiguracao returns stay valid.
const QList<TLookupConf> &lookups()
{
    static const QList<TLookupConf> l = [] {
        // Joined, the text reads "select ... from opnf where ... and opnfcod = :0". The
        // description shown is name and status, so an operation named VENDA with status A appears
        // as "VENDA - A".
        const QString opnfDes = QStringLiteral("select opnfdes || ' - ' || opnfsta") + operacaoVenda() + QStringLiteral("and opnfcod = :0");
        // The search runs over the same joined text that is displayed, so a pattern can match the
        // status as well as the name. "order by 2" sorts by that second column, which saves
        // repeating the expression.
        const QString opnfLista = QStringLiteral("select opnfcod, opnfdes || ' - ' || opnfsta as Descrição") + operacaoVenda()
                                  + QStringLiteral("and cast(opnfdes || ' - ' || opnfsta as varchar(254)) like :0 order by 2");
        QList<TLookupConf> r{
            conta("confcontadebtransfcx", "S"),
            conta("confcontacredtransfcx", "E"),
            {QStringLiteral("conf_cli_pvvarejo"), QStringLiteral("select pardes from par join cli on cliparcod=:0 and cliparcod=parcod"),
             QStringLiteral("select cliparcod,pardes as Descrição from par join cli on cliparcod=parcod join mun on muncod=parmuncod"
                            " where cast(pardes as varchar(254)) like :0 order by pardes")},
            {QStringLiteral("conf_pv_usu_gerente"), QStringLiteral("select pardes from par join usu on usufunparcod=:0 and usufunparcod=parcod"),
             QStringLiteral("select usufunparcod,pardes as Descrição from par join usu on usufunparcod=parcod"
                            " where cast(pardes as varchar(254)) like :0 order by pardes")},
            {QStringLiteral("conf_rca_pvvarejo"),
             QStringLiteral("select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod"),
             QStringLiteral("select rcaparcod, pardes as Descrição, parcnpjcpf as CPF from par join rca on rcaparcod=parcod"
                            " where parsit='A' and cast(pardes as varchar(254)) like :0 order by pardes")},
            {QStringLiteral("conf_opnf_pvvarejo"), opnfDes, opnfLista},
            {QStringLiteral("conf_pdvopnfnf"), opnfDes, opnfLista},
            {QStringLiteral("conf_pdvopnfdoc"), opnfDes, opnfLista},
            tipoCobranca("conf_tc_pvvarejo"),
            {QStringLiteral("conflpclpecf"), QStringLiteral("select clpdes from clp join lpclp on lpclpclpcod = clpcod  where clpcod=:0"),
             QStringLiteral("select distinct clpcod,clpdes from clp join lpclp on lpclpclpcod = clpcod "
                            " where cast(clpdes as varchar(254)) like :0 order by clpdes")},
            criador("conf_cx_pvvarejo", "cx", "cxcod", "cxdes as descricao"),
            criador("confcxefetautomatica", "cx", "cxcod", "cxdes as descricao"),
            criador("conf_pp_pvvarejo", "plpg", "plpgcod", "plpgdes as descricao"),
            criador("ccpplpgcod", "plpg", "plpgcod", "plpgdes as descricao"),
            criador("conflpecf", "lp", "lpcod", "lpdes as descricao"),
            criador("ccplplpcod", "lp", "lpcod", "lpdes as descricao"),
        };
        return r;
    }();
    return l;
}

} // namespace

// The tabs in their order, as a list of its own because "Impressoras" has no field in
// montarCamposConfiguracao and could not be derived from there. The other names must equal the
// texts given to aba() character for character, accents included, or the fields of that tab cannot
// be matched to it.
const QStringList &AbasConfiguracao()
{
    static const QStringList abas{QStringLiteral("Configurações"),
                                  QStringLiteral("Configurações 2"),
                                  QStringLiteral("Configurações 3"),
                                  QStringLiteral("Configurações 4"),
                                  QStringLiteral("Pedido de Venda"),
                                  QStringLiteral("Notas Fiscais - Saída"),
                                  QStringLiteral("Notas Fiscais - Entrada"),
                                  QStringLiteral("Produção"),
                                  QStringLiteral("Impressoras"),
                                  QStringLiteral("Relatórios Jasper"),
                                  QStringLiteral("Boleto Laser"),
                                  QStringLiteral("Força de Vendas"),
                                  QStringLiteral("Cliente"),
                                  QStringLiteral("Cliente Padrão"),
                                  QStringLiteral("Carregamento"),
                                  QStringLiteral("Financeiro"),
                                  QStringLiteral("Contas a Pagar"),
                                  QStringLiteral("Meta"),
                                  QStringLiteral("Regua de cobrança"),
                                  QStringLiteral("PDV")};
    return abas;
}

// The list is made on the first call and shared by every caller afterwards; the reference stays
// valid until the program ends.
const QList<TCampoConf> &CamposConfiguracao()
{
    static const QList<TCampoConf> campos = montarCamposConfiguracao();
    return campos;
}

// Kept apart from lookups() because ccptctccod is not among the fields of CamposConfiguracao, yet
// its queries are wanted by name.
const TLookupConf &LookupTipoCobranca()
{
    static const TLookupConf l = tipoCobranca("ccptctccod");
    return l;
}

// Finds the queries of a column by exact, case-sensitive comparison. The result points into a
// static table, so the caller must not delete it, and must test it for nullptr, which is what a
// column without a lookup gives: "confmora", for example, passes through both checks below and
// ends there.
const TLookupConf *LookupConfiguracao(const QString &coluna)
{
    for (const TLookupConf &l : lookups())
        if (l.coluna == coluna) return &l;
    // The extra lookup is tried last, so "ccptctccod" is answered here and callers need not treat
    // it specially.
    if (coluna == LookupTipoCobranca().coluna) return &LookupTipoCobranca();
    return nullptr;
}
