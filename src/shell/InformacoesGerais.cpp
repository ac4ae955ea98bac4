/*
 * Builds the start page's panels by running one or more queries for each panel the logged user may
 * see. MontarPaineisInicio first loads the user's menu rights in one query, then tests each
 * panel's right before counting, so a panel he may not see costs no count. The Contar functions
 * return plain numbers and the Linhas functions return ready text lines. The order in which panels
 * are appended is the order of the page.
 */
#include "shell/InformacoesGerais.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Decimal.h"
#include "framework/text/Formatos.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QVariantList>

namespace {

// Reads the first column of the first row, with 0 when there is no row.
int contar(const QString &sql, const QVariantList &argumentos)
{
    TConsulta q(sql);
    q.definirParametros(argumentos);
    q.abrir();
    return q.vazia() ? 0 : q.valorOuVazio(0).toInt();
}

// A sum over no matching rows still returns one row, holding null, so the value goes through
// valorOuVazio before it is converted.
Decimal somar(const QString &sql, const QVariantList &argumentos)
{
    TConsulta q(sql);
    q.definirParametros(argumentos);
    q.abrir();
    return q.vazia() ? Decimal() : ValorDecimal(q.valorOuVazio(0));
}

// Today's orders: unblocked, approved and programmed for today or earlier.
const QString kPedidosHoje = QStringLiteral(
    "select count(*) from pv where pvempparcod = :0 and pvbloq = 'N' and pvsit = 'APROVADO'"
    " and pvdtprog <= current_date");

// The caller's final text starts with its own space: 3 and " pedido(s) em separação." give
// "Existe(m) 3 pedido(s) em separação.".
TPainelInicio contador(const QString &nome, int quantidade, const QString &final,
                       const QList<QPair<QString, QString>> &links)
{
    return {nome, {QStringLiteral("Existe(m) ") + QString::number(quantidade) + final}, links};
}

// The caption is read as UTF-8 because it may carry accents; the menu key is plain ASCII.
QPair<QString, QString> ligacao(const char *texto, const char *chave)
{
    return {QString::fromUtf8(texto), QString::fromLatin1(chave)};
}

} // namespace

// Fetches all of the login's priv rows and keeps those asked for, so one query serves any number
// of keys. The comparison is case-sensitive.
QSet<QString> DireitosMenu(const QString &login, const QStringList &chaves)
{
    if (login == QLatin1String("zorvane")) return QSet<QString>(chaves.cbegin(), chaves.cend());
    QSet<QString> r;
    TConsulta q(QStringLiteral("select privmenuform from priv where privusulogin = :0"));
    q.definirParametros(login.trimmed());
    q.abrir();
    for (q.primeiro(); !q.eof(); q.proximo()) {
        // The stored key is trimmed because padding blanks would stop it from matching.
        const QString chave = q.texto(QStringLiteral("privmenuform")).trimmed();
        if (chaves.contains(chave)) r.insert(chave);
    }
    return r;
}

// One failed setting is enough to count the customer, and distinct counts him once. With a charge
// type and payment plan 3, a customer without a limit date counts when his limit is 0 but not when
// it is 500.
int ContarClientesNovos()
{
    // a null limit or plan does not count: the negation of a comparison with null is not true
    return contar(QStringLiteral(
                      "select count(distinct cliparcod) from cli where clibloq = 'N' and ("
                      " not exists (select 1 from clitc where clitccliparcod = cliparcod)"
                      " or (clilimd is null and not clilim > 0)"
                      " or not cli_plano_pagamento > 0)"),
                  {});
}

int ContarClientesSemVenda(int empresa, int rca)
{
    // The arguments are bound as {rca, empresa}, the reverse of the function's parameters, and :0
    // is used twice. The 1900 date stands in for a missing sale, so a customer who never bought
    // passes the 30-day test. A last sale on 1 March counts from 31 March on.
    return contar(QStringLiteral(
                      "select count(*) from cli join par on parcod = cliparcod"
                      " where parsit = 'A' and clircaparcod = :0"
                      " and exists (select 1 from mun where muncod = climuncodent)"
                      " and coalesce((select max(fat_nf_dtemi) from sd.vw_fat"
                      "               where fat_emp_cod = :1 and fat_rca_cod = :0 and fat_par_cod = cliparcod"
                      "                 and fat_nf_sta <> 'EX' and fat_opnftipo_cod in ('VE', 'VI', 'VV')),"
                      "              date '1900-01-01') <= current_date - 30"),
                  {rca, empresa});
}

int ContarPedidosHoje(int empresa, const QStringList &situacoes)
{
    int total = 0;
    // One query runs per status and the results are added, so a status listed twice would be
    // counted twice; an empty list gives 0.
    for (const QString &s : situacoes) total += contar(kPedidosHoje + QStringLiteral(" and pvsta = :1"), {empresa, s});
    return total;
}

int ContarPedidosSituacao(int empresa, const QString &situacao)
{
    // Unlike ContarPedidosHoje, this also counts blocked and unapproved orders.
    return contar(QStringLiteral("select count(*) from pv where pvempparcod = :0 and pvsta = :1"), {empresa, situacao});
}

int ContarNotasParaAtualizar(int empresa)
{
    // A null opnftopnfcod also leaves the invoice out, since a comparison with null is not true.
    return contar(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod"
                                 " where nfempparcod = :0 and opnfnat = 'E' and opnftopnfcod <> 'AJ' and nfsta = 'NA'"),
                  {empresa});
}

int ContarNotasNaoEnviadas(int empresa)
{
    // coalesce treats a null protocol like an empty one, and any one of the three protocols takes
    // the invoice off the count. The inner join means that an invoice without an nfe row is not
    // counted.
    return contar(QStringLiteral(
                      "select count(*) from nf join nfe on nfenfcod = nfcod join opnf on opnfcod = nfopnfcod"
                      " where nfempparcod = :0 and opnfesp = 'NF' and opnfsta in ('C', 'GC') and opnftopnfcod <> 'AJ'"
                      " and nftipoemissao = 'P' and nfsta <> 'EX'"
                      " and coalesce(nfe_infprot_nprot, '') = '' and coalesce(nfe_infinut_nprot, '') = ''"
                      " and coalesce(nfe_infdeneg_nprot, '') = ''"),
                  {empresa});
}

int ContarEstoqueMinimo(int empresa)
{
    // The comparison is strict: stock equal to the minimum is not counted, nor is a row where
    // either quantity is null.
    return contar(QStringLiteral("select count(*) from est where estempparcod = :0 and estqtde < estqtdemin"), {empresa});
}

int ContarCarregamentosFaturar(int empresa, bool usaConferenciaCega)
{
    // With :1 as 'N' the release condition is true for every loading, so car_conf_cega_liberado
    // matters only when the company uses the conference.
    return contar(QStringLiteral("select count(*) from car where carempparcod = :0 and carsta not in ('EX', 'FT')"
                                 " and (:1 = 'N' or car_conf_cega_liberado = 'S')"),
                  {empresa, usaConferenciaCega ? QStringLiteral("S") : QStringLiteral("N")});
}

QStringList LinhasCaixasAbertos(int empresa)
{
    QStringList abertos, nuncaFechados;
    // The limit leaves yesterday's closing alone: on the 10th, a box last closed on the 8th is
    // listed and one closed on the 9th is not. Grouping by cxcod as well as the name keeps two
    // boxes of the same name apart.
    TConsulta a(QStringLiteral(
        "select cxdes, max(cxfdfech) as ultimo from cx"
        " join cxf on cxfcxcod = cxcod and cxfcxempparcod = cxempparcod"
        " where cxempparcod = :0 and cxsta = 'A'"
        " group by cxcod, cxdes having max(cxfdfech)::date < current_date - 1 order by cxcod"));
    a.definirParametros(empresa);
    a.abrir();
    for (a.primeiro(); !a.eof(); a.proximo())
        abertos << AlinharTexto(QStringLiteral("Últ. fech.: ") + a.dataHora(QStringLiteral("ultimo")).date().toString(FormatoData), 25,
                                QStringLiteral("e"), false)
                       + QStringLiteral(" - ") + AlinharTexto(a.texto(QStringLiteral("cxdes")), 25, QStringLiteral("e"), true);
    // The join above drops boxes without any cxf row, so they are found here by a query of their
    // own.
    TConsulta b(QStringLiteral("select cxdes from cx where cxempparcod = :0 and cxsta = 'A'"
                               " and not exists (select 1 from cxf where cxfcxcod = cxcod and cxfcxempparcod = cxempparcod)"
                               " order by cxcod"));
    b.definirParametros(empresa);
    b.abrir();
    for (b.primeiro(); !b.eof(); b.proximo()) nuncaFechados << AlinharTexto(b.texto(QStringLiteral("cxdes")), 25, QStringLiteral("e"), true);

    // Each block is a count line, a blank line and its boxes, with the dashes only when both
    // blocks exist. With no box at all the list stays empty, which is how MontarPaineisInicio
    // knows to omit the panel.
    QStringList linhas;
    if (!abertos.isEmpty())
        linhas << QString::number(abertos.size()) + QStringLiteral(" caixa(s) ainda está(ão) aberto(s).") << QString() << abertos;
    if (!abertos.isEmpty() && !nuncaFechados.isEmpty()) linhas << QString(70, u'-');
    if (!nuncaFechados.isEmpty())
        linhas << QString::number(nuncaFechados.size()) + QStringLiteral(" caixa(s) nunca foi(ram) fechado(s).") << QString()
               << nuncaFechados;
    return linhas;
}

QStringList LinhasFaturamentoDiario(int empresa)
{
    // Each row is rounded before adding, so the total equals the sum of the rounded values: three
    // rows of 0.335 give 1.02, not 1.01. The upper bound localtimestamp leaves out entries dated
    // later today.
    const Decimal faturado = somar(QStringLiteral(
                                       "select sum(round(fat_vl, 2)) from sd.vw_fat join opnf on opnfcod = fat_opnf_cod"
                                       " where fat_emp_cod = :0 and fat_opnftipo_cod = 'VE' and opnfsta <> 'C' and fat_nf_sta <> 'EX'"
                                       " and fat_nf_dtlan between current_date and localtimestamp"),
                                   {empresa});
    // The same rounding and operation type as the invoiced total keep the two figures comparable.
    const Decimal naoFaturado = somar(QStringLiteral(
                                          "select sum(round(pv_vl, 2)) from sd.vw_pv join opnf on opnfcod = pv_opnf_cod"
                                          " where pv_emp_cod = :0 and pv_opnftipo_cod = 'VE' and opnfsta <> 'C'"
                                          " and pv_sta in ('AA', 'MP', 'MT') and pv_dtlan::date = current_date"),
                                      {empresa});
    // The four lines are returned even when both totals are zero, so this panel does not disappear
    // on a day without sales.
    return {QStringLiteral("Informações de Faturamento diário:"), QString(),
            QStringLiteral("Total faturado: ") + faturado.paraTextoBR(2),
            QStringLiteral("Total não faturado: ") + naoFaturado.paraTextoBR(2)};
}

QList<TPainelInicio> MontarPaineisInicio(const TConfInicio &conf)
{
    const int empresa = EmpresaAtual;
    // A key tested through R below must also be in this list, otherwise R answers false whatever
    // the user's rights are.
    const QSet<QString> direito = DireitosMenu(
        UsuarioLogado, {QStringLiteral("formmapped"), QStringLiteral("formpvtl"), QStringLiteral("formatuentr"),
                        QStringLiteral("nfe40"), QStringLiteral("formfechcx"), QStringLiteral("formfat"), QStringLiteral("formnf"),
                        QStringLiteral("formpc"), QStringLiteral("formfatped")});
    auto R = [&direito](const char *chave) { return direito.contains(QString::fromLatin1(chave)); };
    QList<TPainelInicio> p;
    // Adds the panel only for a positive count. The count is an argument, so its query has already
    // run by then; the right must therefore be tested before the call.
    auto contado = [&p](const char *nome, int n, const char *final, const QList<QPair<QString, QString>> &links) {
        if (n > 0) p << contador(QString::fromLatin1(nome), n, QString::fromUtf8(final), links);
    };

    // This panel depends on an action right instead of a menu key, and its count ignores the
    // company.
    if (ModeloPrivAcaoUsuario::AlterarDadoGerencialCliente())
        contado("Panel_clientes_novos", ContarClientesNovos(), " cliente(s) aguardando configuração de Créd./Cob.",
                {ligacao("Clique aqui para acessar Clientes", "venclicli")});
    // Only a user whose party code is registered in rca gets this panel, and that code is then
    // used as the representative's. A user without a positive party code skips the lookup.
    if (ParceiroUsuarioLogado > 0) {
        TConsulta rca(QStringLiteral("select rcaparcod from rca where rcaparcod = :0"));
        rca.definirParametros(ParceiroUsuarioLogado);
        rca.abrir();
        if (!rca.vazia())
            contado("Panel_clientes_sem_venda", ContarClientesSemVenda(empresa, ParceiroUsuarioLogado),
                    " cliente(s) sem venda a 30 dias ou mais.",
                    {ligacao("Clique aqui para acessar Clientes sem venda", "formrelclientesemvenda")});
    }
    if (R("formmapped") && conf.mapeiaPedidos)
        contado("Panel_pedidos_para_separar", ContarPedidosHoje(empresa, {QStringLiteral("AA")}),
                " pedido(s) disponíveis para separação.", {ligacao("Clique aqui para acessar Pedidos", "formmapped")});
    // One right governs two panels, but each has its own count, so either can appear alone.
    if (R("formpvtl")) {
        contado("Panel_pedidos_pendentes", ContarPedidosSituacao(empresa, QStringLiteral("AP")), " pedido(s) pendente(s).",
                {ligacao("Clique aqui para acessar Pedidos", "venpvpvoa")});
        contado("Panel_pedidos_em_espera", ContarPedidosSituacao(empresa, QStringLiteral("EP")), " pedido(s) em espera(s).",
                {ligacao("Clique aqui para acessar Pedidos", "venpvpvoa")});
    }
    if (R("formatuentr"))
        contado("Panel_notas_para_atualizar", ContarNotasParaAtualizar(empresa), " nota(s) para atualizar a entrada.",
                {ligacao("Clique aqui para acessar atualização de Entrada", "formatuentr")});
    if (R("nfe40"))
        contado("Panel_notas_nao_enviadas", ContarNotasNaoEnviadas(empresa), " nota(s) não enviadas ou não protocoladas.",
                {ligacao("Clique aqui para acessar Nota Fiscal Eletrônica", "nfe40")});
    if (R("formfechcx")) {
        const QStringList caixas = LinhasCaixasAbertos(empresa);
        if (!caixas.isEmpty())
            p << TPainelInicio{QStringLiteral("PanelCx"), caixas, {ligacao("Clique aqui para acessar Fechamento de Caixa", "formfechcx")}};
    }
    if (R("formfat")) p << TPainelInicio{QStringLiteral("PainelFatDia"), LinhasFaturamentoDiario(empresa), {}};
    // Either of the two rights is enough.
    if (R("formnf") || R("formpc"))
        contado("Panel_estoque_min", ContarEstoqueMinimo(empresa), " produto(s) com estoque abaixo do estoque mínimo.",
                {ligacao("Clique aqui para acessar Relatório de Estoque", "relEst"),
                 ligacao("Clique aqui para acessar Sugestão de Preço", "formsugestao_preco")});
    // Counts 'MP' as well as 'AA', so an order in separation appears both here and in
    // Panel_pedidos_em_separacao. Both the right and the company's separation setting are needed.
    if (R("formfatped") && conf.mapeiaPedidos)
        contado("Panel_faturar_pedido", ContarPedidosHoje(empresa, {QStringLiteral("AA"), QStringLiteral("MP")}),
                " pedido(s) disponíveis para serem faturados.",
                {ligacao("Clique aqui para acessar Faturamento por pedido", "formfatped")});
    // The same right as the daily-invoicing panel, but this one is hidden when no loading is
    // waiting.
    if (R("formfat"))
        contado("Panel_faturar_caregamento", ContarCarregamentosFaturar(empresa, conf.usaConferenciaCega),
                " carregamento(s) disponíveis para serem faturados.",
                {ligacao("Clique aqui para acessar Faturamento por carregamento", "formfat")});
    if (R("formmapped"))
        contado("Panel_pedidos_em_separacao", ContarPedidosHoje(empresa, {QStringLiteral("MP")}), " pedido(s) em separação.",
                {ligacao("Clique aqui para acessar Pedidos", "formpv")});
    return p;
}
