/*
 * Adds to the map fixture's loading what the delivery papers read: customers and phones, a payment
 * plan, charge types, status history and invoices. SetUp lets the base run first, then sends one
 * batch of inserts and updates, and last calls Nota, whose rows refer to codes of that batch. Nota
 * writes an invoice together with its items, receivable title and instalments. Derived fixtures
 * run this SetUp before adding their own rows, and their tests can call Nota for more invoices.
 */
#pragma once
// Fixture of the delivery papers (summaries, manifest, listing): the map fixture's loading
// invoiced in two localities. CENTRO: invoices 1001 (order 35201, two bank slips of 75,00)
// and 1002 (order 35202, one duplicata of 80,50) of a 'GC' operation; BAIRRO NOVO: invoice
// 1003 (order 35203, a bank slip of 600,00 and a cheque of 634,56) of a 'G' operation; a
// cancelled invoice 1004 that nothing counts. Two "FT" history rows, the later one stored
// first; the loading's carrier, and an invoice driver and carrier.
#include "logistics/maps/MapaTeste.h"

class EntregaTeste : public MapaTeste {
protected:
    // The SQL below repeats these codes as literals, in the batch of SetUp and as driver 35041 and
    // carrier 35040 in Nota, so a change here must be made there too.
    static constexpr int ClienteBairro = 35022;
    static constexpr int Transportadora = 35040;
    static constexpr int Motorista = 35041;

    void SetUp() override
    {
        MapaTeste::SetUp();
        // Some updates change rows this batch does not insert, such as orders 35201 and 35203, and
        // would quietly touch nothing if those rows were absent. The single parameter :0 is the
        // loading wherever it appears.
        ExecutarVarios(QStringLiteral(
            "insert into par (parcod, pardes, parfan, parfone, parcel) values (35022, 'PADARIA SOL NASCENTE', 'SOL', '6533334444', ''),"
            "  (35040, 'TRANSPORTES RAPIDO', 'RAPIDO', '', ''), (35041, 'JOAO MOTORISTA', 'JOAO', '', '') on conflict do nothing;"
            "update par set parfone = '6532221111' where parcod = 35020;"
            "update par set parcel = '65999990000' where parcod = 35021;"
            "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (35102, 'VENDA MERCANTIL', 'VE', 'S', 'GC')"
            "  on conflict do nothing;"
            "insert into loc (loccod, locdes, locmuncod, locrotacod) values (35071, 'BAIRRO NOVO', 35050, 35060) on conflict do nothing;"
            "insert into cli (cliparcod, cliloccod) values (35022, 35071) on conflict do nothing;"
            "insert into tc (tccod, tcdes, tctdoc) values (35701, 'BOLETO', 'BO'), (35702, 'DUPLICATA', 'DP'), (35703, 'CHEQUE', 'CH')"
            "  on conflict do nothing;"
            "insert into pp (ppcod, ppdes) values (35711, '30/60 DIAS') on conflict do nothing;"
            "update pv set pvppcod = 35711, pvtccod = 35701, pvobsmap = 'Descarregar na doca 2' where pvcod = 35201;"
            "update pv set pvcliparcod = 35022 where pvcod = 35203;"
            "update car set carparcod = 35040 where carcod = :0;"
            "insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)"
            "  values (:0, 35001, 'FT', timestamp '2026-12-11 16:00:00', 'Refaturado', 35010),"
            "         (:0, 35001, 'FT', timestamp '2026-12-11 09:15:00', 'Carregamento Faturado.', 35010)"),
                       carregamento);
        Nota(1001, Cliente, 35102, QStringLiteral("150.00"), 1, 35201, {{351, 351, 4}, {352, 352, 2}},
             {{35701, QStringLiteral("75.00"), QDate(2027, 1, 10)}, {35701, QStringLiteral("75.00"), QDate(2027, 2, 10)}});
        Nota(1002, Cliente, 35102, QStringLiteral("80.50"), 2, 35202, {{353, 353, 3}}, {{35702, QStringLiteral("80.50"), QDate(2027, 1, 15)}});
        // The instalments add up to the invoice, 600.00 + 634.56 = 1234.56, and are given against
        // their due dates: number 1 falls on 20 January and number 2 on 5 January, so sorting by
        // date reverses them.
        Nota(1003, ClienteBairro, 35100, QStringLiteral("1234.56"), 3, 35203, {{351, 351, 6}},
             {{35701, QStringLiteral("600.00"), QDate(2027, 1, 20)}, {35703, QStringLiteral("634.56"), QDate(2027, 1, 5)}});
        // Has the same customer, order and loading as 1003, so a paper that leaves it out cannot
        // do so by any of these.
        Nota(1004, ClienteBairro, 35102, QStringLiteral("999.00"), 4, 35203, {{351, 351, 1}}, {{35701, QStringLiteral("999.00"), QDate(2027, 1, 20)}},
             QStringLiteral("EX"));
    }

    struct TItemNota {
        int procod;
        int ssegcod;
        int qtde;
    };
    struct TParcelaNota {
        int tccod;
        QString valor;
        QDate vencimento;
    };
    // An invoice of the fixture's loading with its items (of the order) and its receivable title.
    void Nota(int numero, int cliente, int opnf, const QString &valor, int ordem, int pedido, std::initializer_list<TItemNota> itens,
              std::initializer_list<TParcelaNota> parcelas, const QString &status = QStringLiteral("A"), int car = -1)
    {
        // A negative car means the fixture's loading. The placeholders count places in the value
        // list, not columns: :6 is ordem, although it comes after two literal codes.
        ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfvc, nfpvcarcod, nfsta, nfmotcod,"
                                       " nftranspcod, nf_car_ordenacao, nfrcaparcod) values (35001, :0, :1, '1', :2, :3, :4, :5, 35041, 35040, :6, 35021)"),
                        QVariantList{cliente, numero, opnf, valor, car < 0 ? carregamento : car, status, ordem});
        for (const TItemNota &i : itens)
            ExecutarComando(QStringLiteral("insert into nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod, nfipuvessegcod, nfippcod,"
                                           " nfipuveun, nfiqtde) values (35001, :0, :1, '1', :2, :3, :4, 'UN', :5)"),
                            QVariantList{cliente, numero, i.procod, i.ssegcod, pedido, i.qtde});
        // The title carries the invoice's number and series 1; the key it returns ties the
        // instalments to it.
        const int titulo = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into cpr (cprempparcod, cprtipo, cprparcod, cprdocnum, cprdocserie) values (35001, 'CRC', :0, :1, '1') returning cprcod"),
            QVariantList{cliente, numero}));
        // Instalments are numbered from 1 in list order, as n grows before it is used.
        int n = 0;
        for (const TParcelaNota &p : parcelas)
            ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod)"
                                           " values (35001, :0, :1, :2, :3, :4)"),
                            QVariantList{titulo, ++n, p.vencimento, p.valor, p.tccod});
    }
};
