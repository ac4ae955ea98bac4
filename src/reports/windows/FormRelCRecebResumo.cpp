#include "reports/windows/FormRelCRecebResumo.h"

namespace {

TFiltroRelatorio filtro(const QString &grupo, TTipoFiltro tipo, const char *parametro, const QString &rotulo = {})
{
    TFiltroRelatorio f;
    f.grupo = grupo;
    f.rotulo = rotulo;
    f.tipo = tipo;
    f.parametro = QString::fromLatin1(parametro);
    return f;
}

TFiltroRelatorio lookup(const QString &grupo, const char *parametro, bool varios, const QString &descricao, const QString &lista)
{
    TFiltroRelatorio f = filtro(grupo, varios ? TTipoFiltro::LookupVarios : TTipoFiltro::Lookup, parametro);
    f.sqlDescricao = descricao;
    f.sqlLista = lista;
    return f;
}

TFiltroRelatorio opcoes(const QString &grupo, const char *parametro, const QStringList &itens, bool radio = false)
{
    TFiltroRelatorio f = filtro(grupo, TTipoFiltro::Indice, parametro);
    f.itens = itens;
    f.radio = radio;
    return f;
}

TFiltroRelatorio incluir(const QString &rotulo, const char *parametro, const char *codigo)
{
    TFiltroRelatorio f = filtro(QStringLiteral("Incluir Contas de:"), TTipoFiltro::Marcado, parametro, rotulo);
    f.marcado = QString::fromLatin1(codigo);
    f.desmarcado = QStringLiteral("0");
    f.inicial = true;
    return f;
}

} // namespace

TDefinicaoJanelaRelatorio DefinicaoRelCRecebResumo()
{
    TDefinicaoJanelaRelatorio d;
    d.titulo = QStringLiteral("Relatório de Contas a Receber Resumo");
    d.versao = QStringLiteral("v26.08.13.1");
    d.chave = QStringLiteral("formrelcrecebresumo");
    d.relatorios = {QStringLiteral("zb_creceb_resumo")};
    d.formato = [](int item) { return item <= 1 ? item : 2; };
    const QString emissao = QStringLiteral("Dt.Emissão"), vencimento = QStringLiteral("Dt.Vencimento");
    TFiltroRelatorio status = filtro(QStringLiteral("Status"), TTipoFiltro::Codigos, "P_STA");
    status.itens = {QStringLiteral("Todos"), QStringLiteral("Aguard. Baixa"), QStringLiteral("Aguard. Compen."), QStringLiteral("Antecipados"),
                    QStringLiteral("Devolvidos Reapre."), QStringLiteral("Em Custódia")};
    status.codigos = {QStringLiteral("0"), QStringLiteral("LA"), QStringLiteral("AC"), QStringLiteral("AN"), QStringLiteral("DR"), QStringLiteral("CS")};
    TFiltroRelatorio apresentacao =
        opcoes(QStringLiteral("Apresentação"), "P_APR",
               {QStringLiteral("Área de Venda"), QStringLiteral("Cliente"), QStringLiteral("Cobrança"), QStringLiteral("Dt.Venc"),
                QStringLiteral("Grupo de Cliente"), QStringLiteral("Mês"), QStringLiteral("Supervisor"), QStringLiteral("Vendedor"),
                QStringLiteral("Localidade")});
    apresentacao.deslocamento = 1;
    TFiltroRelatorio tipoCobranca = filtro(QStringLiteral("Tipo de Cobrança"), TTipoFiltro::ListaBanco, "P_TCTDOC");
    tipoCobranca.sqlValores = QStringLiteral("select distinct tctdoc from tc order by tctdoc");
    TFiltroRelatorio antecipaveis = filtro(QStringLiteral("Antecipáveis"), TTipoFiltro::Marcado, "P_ANTECIPACAO", QStringLiteral("Antecipáveis"));
    antecipaveis.marcado = QStringLiteral("1");
    antecipaveis.desmarcado = QStringLiteral("0");
    d.filtros = {
        filtro(emissao, TTipoFiltro::QualquerData, "P_DTQD1"),
        filtro(emissao, TTipoFiltro::Data, "P_DTDE1", QStringLiteral("De")),
        filtro(emissao, TTipoFiltro::Data, "P_DTATE1", QStringLiteral("Até")),
        filtro(vencimento, TTipoFiltro::QualquerData, "P_DTQD2"),
        filtro(vencimento, TTipoFiltro::Data, "P_DTDE2", QStringLiteral("De")),
        filtro(vencimento, TTipoFiltro::Data, "P_DTATE2", QStringLiteral("Até")),
        lookup(QStringLiteral("Empresa"), "P_EMP", true, QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 "),
               QStringLiteral("select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod "
                              "where cast(pardes as varchar(254)) like :0 order by pardes")),
        lookup(QStringLiteral("Cliente"), "P_CLI", false, QStringLiteral("select pardes as Descrição from cli join par on parcod = cliparcod where parcod =:0 "),
               QStringLiteral("select parcod as Código, pardes as Descrição, parfan as Fantasia from cli join par on parcod = cliparcod "
                              "where cast(pardes as varchar(254)) like :0 order by pardes ")),
        lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", false,
               QStringLiteral("select cg_descricao as Descrição from cliente_grupo where cg_codigo =:0 "),
               QStringLiteral("select cg_codigo as Código, cg_descricao as Descrição from cliente_grupo "
                              "where cast(cg_descricao as varchar(254)) like :0 order by cg_descricao")),
        lookup(QStringLiteral("Vendedor"), "P_RCA", false, QStringLiteral("select pardes as Descrição from rca join par on parcod = rcaparcod where parcod =:0 "),
               QStringLiteral("select parcod as Código, pardes as Descrição from rca join par on parcod = rcaparcod "
                              "where cast(pardes as varchar(254)) like :0 order by pardes")),
        filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF"),
        filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM"),
        filtro(QStringLiteral("Nosso Número"), TTipoFiltro::Texto, "P_NNUM"),
        opcoes(QStringLiteral("Posição"), "P_POSICAO", {QStringLiteral("Todas"), QStringLiteral("Efetivadas"), QStringLiteral("Em Trânsito")}),
        tipoCobranca,
        filtro(QStringLiteral("Carregamento"), TTipoFiltro::Texto, "P_CARCOD"),
        lookup(QStringLiteral("Carteira de Clientes"), "P_CARTCLI", true,
               QStringLiteral("select clicartdes as Descrição from clicart where clicartcod =:0 "),
               QStringLiteral("select clicartcod as Código, clicartdes as Descrição from clicart "
                              "where cast(clicartdes as varchar(254)) like :0 order by clicartdes")),
        incluir(QStringLiteral("Fornecedor"), "P_CRFORN", "CRO"),
        incluir(QStringLiteral("Vales"), "P_CRVALE", "CRV"),
        incluir(QStringLiteral("Cliente"), "P_CRCLI", "CRC"),
        lookup(QStringLiteral("Cobrança"), "P_COB", true, QStringLiteral("select tcdes as Descrição from tc where tccod =:0 "),
               QStringLiteral("select tccod as Código, tcdes as Descrição from tc where cast(tcdes as varchar(254)) like :0 order by tcdes")),
        lookup(QStringLiteral("Carteira Financeira"), "P_CART", true, QStringLiteral("select cartdes as Descrição from carteiras where cartcod =:0 "),
               QStringLiteral("select cartcod as Código, cartdes as Descrição from carteiras "
                              "where cast(cartdes as varchar(254)) like :0 order by cartdes")),
        opcoes(QStringLiteral("Situação"), "P_SIT", {QStringLiteral("Todas"), QStringLiteral("Vencidas"), QStringLiteral("A Vencer")}),
        status,
        apresentacao,
        opcoes(QStringLiteral("Custódia"), "P_CUSTODIA", {QStringLiteral("Todos"), QStringLiteral("Custodiados"), QStringLiteral("Não Custodiados")}),
        opcoes(QStringLiteral("Antecipação"), "P_ANTECIPAR",
               {QStringLiteral("Todos"), QStringLiteral("Não Antecipáveis"), QStringLiteral("Antecipáveis")}, true),
        opcoes(QStringLiteral("Depósito"), "P_DEPOSITAR", {QStringLiteral("Todos"), QStringLiteral("Depositados"), QStringLiteral("Não Depositados")}),
        antecipaveis,
    };
    return d;
}

TFormRelCRecebResumo::TFormRelCRecebResumo(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelCRecebResumo(), pai) {}
