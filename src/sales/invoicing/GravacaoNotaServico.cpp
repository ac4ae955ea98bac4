/*
 * Validates and saves service invoices with their items and instalments, and does the arithmetic
 * that splits a total into instalments. GravarNotaServico is the main path: it validates first,
 * then writes header, items, linked invoices and instalments in one transaction, and bills entry
 * operations in a second one. The instalment functions work purely in memory on the caller's list
 * and share ratearServico, so their parts add up to the amount divided. ValidarNotaServico relies
 * on that equality and refuses a note whose instalments differ from its total.
 */
#include "sales/invoicing/GravacaoNotaServico.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/invoicing/ServicoPVServ.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/StatusPedido.h"

#include <QLocale>
#include <QStringList>
#include <QVariantList>

namespace {

QString valorServico(const Decimal &v)
{
    return v.paraTextoBR(2);
}

// Optional codes are stored as NULL, not 0: 7 stays 7, while 0 or less becomes a null integer. The
// explicit type lets the driver bind a typed NULL.
QVariant inteiroOuNulo(int v) { return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int)); }
QVariant dataOuNula(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

// Splits an amount into parts that add up to it exactly. Each part is cut to two decimals and the
// first takes what is left: 100.00 in 3 gives 33.34, 33.33 and 33.33. Very small amounts can yield
// zero parts, as 0.02 in 3 gives 0.02, 0.00 and 0.00, which ValidarNotaServico refuses. A count of
// zero or less gives an empty list.
QList<Decimal> ratearServico(int quantidade, const Decimal &total)
{
    QList<Decimal> partes;
    if (quantidade <= 0) return partes;
    const Decimal parte = (total / Decimal(quantidade)).truncado(2);
    for (int i = 0; i < quantidade; ++i) partes << parte;
    partes[0] = partes[0] + (total - parte * Decimal(quantidade));
    return partes;
}

// The customer must have a delivery address and a document for an NF-e.
void validarClienteNFeServico(int cliente)
{
    // The columns come back as one list and are read by position, so the indexes below depend on
    // the select's order. If the customer is not found the list is empty, every position reads as
    // blank and the address check raises.
    const QVariantList c = SelecionarValor(QStringLiteral("select cliparcod,cliruaent,clibaient,parcnpjcpf from cli join par on parcod = cliparcod "
                                                          "where cliparcod = :0"),
                                           cliente)
                               .toList();
    if (c.value(1).toString().trimmed().isEmpty()) throw Excecao(QStringLiteral("Cliente não possui Endereço de Entrega."));
    if (c.value(2).toString().trimmed().isEmpty()) throw Excecao(QStringLiteral("Cliente não possui Bairro de Entrega."));
    const QString doc = c.value(3).toString().trimmed();
    // A lone "*" counts as no document at all.
    if (doc.isEmpty() || doc == QLatin1String("*")) throw Excecao(QStringLiteral("Cliente não possui um CNPJ/CPF válido para NF-e."));
}

bool operacaoEmiteNFeServico(const RegistroOperacaoFiscal &op, int empresa)
{
    // Operations with status "G" are left out before the company's setting is even read; for the
    // rest, the setting must be "S".
    if (op.status == QLatin1String("G")) return false;
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_nfe from conf where confempparcod = :0"), empresa)).trimmed()
        == QLatin1String("S");
}

// Inserts or updates each item under the key of company, note and service, then removes the stored
// services that are no longer in the list. Because of that key, a second line with the same
// service overwrites the first. The creation user and time are absent from the update part, so an
// item already stored keeps its original stamp when the note is altered.
void gravarItensServico(const TNotaServico &nota, bool nova, const QDateTime &agora)
{
    QVariantList codigos;
    for (const TItemNotaServico &i : nota.itens) {
        codigos << i.servico;
        ExecutarComando(QStringLiteral(
                            "insert into servi (serviservempparcod, serviservcod, serviproservcod, servicadusuparcod, servicadhorario, "
                            "servialtusuparcod, servialthorario, serviqtde, servivltotal, serviobs, serviprestcod, servdtlanc, serviarea, "
                            "servicnae, servicoditemlistaserv, servicodtribmun) "
                            "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15) "
                            "on conflict (serviservempparcod, serviservcod, serviproservcod) do update set "
                            "servialtusuparcod = excluded.servialtusuparcod, servialthorario = excluded.servialthorario, "
                            "serviqtde = excluded.serviqtde, servivltotal = excluded.servivltotal, serviobs = excluded.serviobs, "
                            "serviprestcod = excluded.serviprestcod, servdtlanc = excluded.servdtlanc, serviarea = excluded.serviarea, "
                            "servicnae = excluded.servicnae, servicoditemlistaserv = excluded.servicoditemlistaserv, "
                            "servicodtribmun = excluded.servicodtribmun"),
                        {nota.empresa, nota.servcod, i.servico, nova ? inteiroOuNulo(ParceiroUsuarioLogado) : QVariant(QMetaType(QMetaType::Int)),
                         nova ? QVariant(agora) : QVariant(QMetaType(QMetaType::QDateTime)),
                         nova ? QVariant(QMetaType(QMetaType::Int)) : inteiroOuNulo(ParceiroUsuarioLogado),
                         nova ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(agora), QVariant::fromValue(i.quantidade), QVariant::fromValue(i.total),
                         i.observacao.left(254), i.prestador, dataOuNula(i.dataPrestacao), QVariant::fromValue(i.area), i.cnae.left(15),
                         i.itemLista.left(20), i.tributacaoMunicipal.left(10)});
    }
    // rows deleted in the window
    ExecutarComando(QStringLiteral("delete from servi where serviservcod = :0 and serviservempparcod = :1 "
                                   "and not (serviproservcod = any(cast(string_to_array(:2, ',') as integer[])))"),
                    {nota.servcod, nota.empresa, [&] {
                         // Builds the list the delete compares with: services 12 and 15 become
                         // "12,15", which the statement turns into an integer array. Everything of
                         // this note outside it is deleted.
                         QStringList t;
                         for (const QVariant &c : codigos) t << c.toString();
                         return t.join(QLatin1Char(','));
                     }()});
}

void gravarParcelasServico(const TNotaServico &nota)
{
    // Instalments are replaced as a whole, since regenerating or deleting them changes their
    // numbers and no old row could be matched reliably.
    ExecutarComando(QStringLiteral("delete from servplpg where servplpgpvcod = :0"), nota.servcod);
    for (const TParcelaNotaServico &p : nota.parcelas)
        ExecutarComando(QStringLiteral("insert into servplpg (servplpgpvcod, servplpgparc, servplpgtccod, servplpgv, servplpgdtvenc) "
                                       "values (:0, :1, :2, :3, :4)"),
                        {nota.servcod, p.numero, p.tipoCobranca, QVariant::fromValue(p.valor), dataOuNula(p.vencimento)});
}

} // namespace

Decimal TNotaServico::Total() const
{
    // This sum is both the value stored in the header and the one the instalments must match.
    Decimal t;
    for (const TItemNotaServico &i : itens) t = t + i.total;
    return t;
}

// Raises at the first rule broken and returns silently when all hold. The checks on the note's own
// data come first; those that need the database follow, once customer and operation are known to
// be filled.
void ValidarNotaServico(const TNotaServico &nota)
{
    if (nota.servcod == 0 && nota.situacao.trimmed() == QLatin1String("FT"))
        throw Excecao(QStringLiteral("O pedido não pode ter seu Status inicial como \"Faturado\"."));
    if (nota.itens.isEmpty()) throw Excecao(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    if (nota.parcelas.isEmpty()) throw Excecao(QStringLiteral("Um Pedido deve ter ao menos um plano de pagamento lançado."));
    const Decimal total = nota.Total();
    if (total <= Decimal()) throw Excecao(QStringLiteral("O valor do pedido deve ser maior que zero."));
    // Every instalment needs a positive value, a valid due date and a collection type. The
    // comparison after the loop is exact, with no tolerance for a cent.
    Decimal parcelas;
    for (const TParcelaNotaServico &p : nota.parcelas) {
        if (p.valor <= Decimal() || !p.vencimento.isValid() || p.tipoCobranca <= 0)
            throw Excecao(QStringLiteral("Informe a cobrança, o vencimento e um valor maior que zero em cada parcela."));
        parcelas = parcelas + p.valor;
    }
    // instalments that do not add up to the total would bill another amount than the invoice
    if (parcelas != total)
        throw Excecao(QStringLiteral("A soma das parcelas (%1) difere do valor total do pedido (%2).").arg(valorServico(parcelas), valorServico(total)));
    if (nota.centroCusto <= 0) throw Excecao(QStringLiteral("Informe o centro de custo."));
    if (nota.conta <= 0) throw Excecao(QStringLiteral("Informe a conta."));
    if (nota.cliente <= 0) throw Excecao(QStringLiteral("Informe o Cliente."));
    if (nota.operacao <= 0) throw Excecao(QStringLiteral("Informe a Operação da Nota Fiscal."));
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(nota.operacao, op);
    if (nota.plano > 0)
        ValidarValorMinimoBoleto(op.geraContas, nota.tipoCobranca, nota.cliente, total, total, nota.plano);
    // Credit is checked only when the operation and status reserve stock, the plan has an average
    // term above zero and the operation is not an entry. A total equal to the credit passes: with
    // 1,000.00 available, 1,000.00 is accepted and 1,000.01 refused.
    if (PedidoReservaEstoque(op.status, nota.situacao) && nota.plano > 0 && PrazoMedioPlano(nota.plano) > 0
        && op.natureza != QLatin1String("E")) {
        const Decimal credito = CreditoDisponivel(nota.cliente, 0);
        if (total > credito)
            throw Excecao(QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não possui nenhum limite "
                                         "disponível.\r\nValor:  %1\r\nLimite: %2")
                              .arg(valorServico(total), valorServico(credito)));
    }
    // the customer's minimum order value, for sale operations when the company asks it
    if (QStringList{QStringLiteral("VE"), QStringLiteral("VV"), QStringLiteral("VI")}.contains(op.tipoOperacao.trimmed()) &&
        ValorTexto(SelecionarValor(QStringLiteral("select conf_usavalminped_desk from conf where confempparcod = :0"), nota.empresa)).trimmed() ==
            QLatin1String("S")) {
        // The minimum itself is accepted: with 150.00 set, 150.00 passes and 149.99 does not.
        const Decimal minimo = ValorDecimal(SelecionarValor(QStringLiteral("select cli_valorminped from cli where cliparcod =:0"), nota.cliente));
        if (total < minimo)
            throw Excecao(QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido, definido nos Dados Gerenciais "
                                         "desse cliente .\r\nValor Mínimo para Pedido atual:") +
                          FormatarNumero(QStringLiteral("#,##0.00"), minimo) + QStringLiteral("."));
    }
    // For an entry the number and series come from the user and are written to the header; for
    // other operations the save sends NULL in their place, so nothing is asked.
    if (op.natureza == QLatin1String("E")) {
        if (nota.numero <= 0) throw Excecao(QStringLiteral("Informe o número da Nota Fiscal."));
        if (nota.serie.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe a serie da Nota Fiscal."));
    }
    if (operacaoEmiteNFeServico(op, nota.empresa)) validarClienteNFeServico(nota.cliente);
}

// Returns the note's code and also writes it to nota.servcod, so a later save of the same object
// takes the update path. Validation runs before the transaction opens, which keeps its refusals
// free of anything to undo.
int GravarNotaServico(TNotaServico &nota)
{
    ValidarNotaServico(nota);
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(nota.operacao, op);
    const bool entrada = op.natureza == QLatin1String("E");
    // Fixed before the transaction because servcod receives its number inside it; testing servcod
    // again later would take a new note for an old one.
    const bool nova = nota.servcod == 0;
    // Just the address matters: it is the token that identifies this block to the transaction
    // control.
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        const QDateTime agora = DataHoraServidor();
        // A note that is not found under this company fails the same test as one that is no longer
        // open, so neither reaches the update.
        if (!nova) {
            // only an open invoice is altered; the lock keeps a billing out meanwhile
            const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0 and servempparcod = :1 for update"),
                                                           {nota.servcod, nota.empresa}))
                                    .trimmed();
            if (sta != QLatin1String("AA")) throw Excecao(QStringLiteral("Somente uma nota de serviço em aberto pode ser alterada."));
        }
        // Set after validation, which judged the status the caller gave, and before the values
        // below are collected, since they include it.
        if (entrada) nota.situacao = QStringLiteral("SA");
        const QDate hoje = agora.date();
        // Twenty values shared by insert and update as :0 to :19, with the note's code appended as
        // :20. Their order is bound to both statements. The last two, user and time, go to the
        // creation columns in the insert and to the alteration columns in the update.
        const QVariantList valores{nota.empresa, nota.cliente, nota.operacao, inteiroOuNulo(nota.plano), inteiroOuNulo(nota.tipoCobranca),
                                   QVariant::fromValue(nota.Total()), inteiroOuNulo(nota.veiculo), inteiroOuNulo(nota.transportadora),
                                   nota.tipoFrete.isEmpty() ? QStringLiteral("0") : nota.tipoFrete.left(1),
                                   entrada ? QVariant(nota.numero) : QVariant(QMetaType(QMetaType::Int)),
                                   entrada ? QVariant(nota.serie.left(2)) : QVariant(QMetaType(QMetaType::QString)),
                                   nota.emissao.isValid() ? nota.emissao : hoje, nota.lancamento.isValid() ? nota.lancamento : hoje,
                                   QVariant::fromValue(nota.areaTrabalhada), QVariant::fromValue(nota.horasTrabalhadas), nota.centroCusto, nota.conta,
                                   nota.situacao, ParceiroUsuarioLogado, agora};
        if (nova) {
            // The number is drawn first because the items, instalments and linked invoices written
            // below all refer to it.
            nota.servcod = ValorInteiro(SelecionarValor(QStringLiteral("Select nextval('serv_servcod_seq')")));
            QVariantList v = valores;
            v << nota.servcod;
            ExecutarComando(QStringLiteral("insert into serv (servempparcod, servcliparcod, servopnfcod, servplpgcod, servtccod, servvltotal, "
                                           "servveicod, servtranspcod, servtipofrete, servnfnum, servnfserie, servdtemi, servdtlanc, "
                                           "servareatrabalhada, servhoratrabalhada, serv_cc_id, serv_conta_id, servsta, servcadusuparcod, "
                                           "servcadhorario, servcod, servnumped) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, 0)"),
                            v);
        } else {
            QVariantList v = valores;
            v << nota.servcod;
            // Outside entries :9 and :10 are NULL, and coalesce then keeps the number and series
            // already stored instead of erasing them.
            ExecutarComando(QStringLiteral("update serv set servempparcod = :0, servcliparcod = :1, servopnfcod = :2, servplpgcod = :3, "
                                           "servtccod = :4, servvltotal = :5, servveicod = :6, servtranspcod = :7, servtipofrete = :8, "
                                           "servnfnum = coalesce(:9, servnfnum), servnfserie = coalesce(:10, servnfserie), servdtemi = :11, "
                                           "servdtlanc = :12, servareatrabalhada = :13, servhoratrabalhada = :14, serv_cc_id = :15, "
                                           "serv_conta_id = :16, servsta = :17, servaltusuparcod = :18, servalthorario = :19 "
                                           "where servcod = :20"),
                            v);
        }
        gravarItensServico(nota, nova, agora);
        // The note text is not among the shared values; it is written apart, and only when it
        // differs from the stored one.
        const QString obsAtual = ValorTexto(SelecionarValor(QStringLiteral("select servobs from serv where servcod = :0 "), nota.servcod));
        if (obsAtual != nota.observacao)
            ExecutarComando(QStringLiteral("update serv set servobs = :0 where servcod = :1"), {nota.observacao, nota.servcod});
        // kept as the office works: every save puts the customer under the automatic block rules
        ExecutarComando(QStringLiteral("update cli set clibloqauto='S' where cliparcod=:0 and clibloqauto is distinct from 'S'"), nota.cliente);
        // after the save's commit: logged, never raised
        RecalcularReservaEmpresaAposGravar(nota.empresa);
        // All links to this note are cleared and then set again from the list, so an invoice taken
        // off the list loses its link.
        ExecutarComando(QStringLiteral("update nf set nfservcod = null where nfservcod =:0"), nota.servcod);
        for (int nf : nota.notasReferenciadas)
            ExecutarComando(QStringLiteral("update nf set nfservcod = :0 where nfcod =:1"), {nota.servcod, nf});
        gravarParcelasServico(nota);
    });
    // Entries are billed right after the save, in a transaction of their own. An exception from
    // the billing leaves this function after the save's block has already ended.
    if (entrada) {
        static const char donoFaturamento = 0;
        TControleTransacao::Executar(&donoFaturamento, [&] { TServicoPVServFaturar(nota.servcod).Faturar(); });
    }
    return nota.servcod;
}

QList<TParcelaNotaServico> GerarParcelasServico(const Decimal &total, int quantidade, int intervalo, int tipoCobranca,
                                                const QDate &primeiroVencimento)
{
    // Refused here because there is nothing to split yet; the items have to be entered first.
    if (total <= Decimal())
        throw Excecao(QStringLiteral("O valor do pedido deve ser maior que zero, insira primeiramente os itens do pedido para poder lançar "
                                     "as parcelas."));
    QList<TParcelaNotaServico> parcelas;
    const QList<Decimal> valores = ratearServico(quantidade, total);
    // Due dates advance by days, not months, and an interval of zero or less counts as 30. For
    // 100.00 in 3 from 10 January of a common year: 33.34 on 10 January, 33.33 on 9 February and
    // 33.33 on 11 March.
    for (int i = 0; i < valores.size(); ++i)
        parcelas << TParcelaNotaServico{i + 1, tipoCobranca, valores[i], primeiroVencimento.addDays(qint64(i) * (intervalo > 0 ? intervalo : 30))};
    return parcelas;
}

// After one instalment is edited, keeps it and those before it and spreads the remainder over the
// later ones. With 33.34, 33.33 and 33.33 of 100.00, changing the first to 50.00 makes the other
// two 25.00 each.
void RedistribuirParcelasServico(QList<TParcelaNotaServico> &parcelas, int editada, const Decimal &total)
{
    Decimal ate;
    int seguintes = 0;
    for (const TParcelaNotaServico &p : parcelas) {
        if (p.numero <= editada)
            ate = ate + p.valor;
        else
            ++seguintes;
    }
    // Nothing is changed when the kept instalments already reach the total or none follows the
    // edited one. The sum may then differ from the total, which ValidarNotaServico refuses at the
    // save.
    if (!(total > ate) || seguintes == 0) return;
    const QList<Decimal> resto = ratearServico(seguintes, total - ate);
    // The list has as many parts as the first loop counted with the same test on the number, so k
    // stays within it.
    int k = 0;
    for (TParcelaNotaServico &p : parcelas)
        if (p.numero > editada) p.valor = resto[k++];
}

// Removes an instalment, then renumbers the rest from 1 and splits the total evenly again, so
// values typed by hand are lost while due dates stay. Deleting number 2 of three for 100.00 leaves
// 1 and 2 with 50.00 each. An unknown number removes nothing, but the new split still happens.
void ExcluirParcelaServico(QList<TParcelaNotaServico> &parcelas, int numero, const Decimal &total)
{
    for (int i = 0; i < parcelas.size(); ++i)
        if (parcelas[i].numero == numero) {
            parcelas.removeAt(i);
            break;
        }
    // If the last instalment was removed, the split is empty and the loop does not run.
    const QList<Decimal> valores = ratearServico(int(parcelas.size()), total);
    for (int i = 0; i < parcelas.size(); ++i) {
        parcelas[i].numero = i + 1;
        parcelas[i].valor = valores[i];
    }
}
