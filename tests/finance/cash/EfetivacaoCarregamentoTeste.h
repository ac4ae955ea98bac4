#pragma once
// The world of the loading-effectivation tests, over the settlement service's one: outgoing
// operations of the three kinds, a dispatched loading with its driver, invoices on it with
// their titles, a service invoice and a CT-e carried by invoice rows, and a cheque charge
// type that leaves the document open.
#include "finance/titles/model/EfetivacaoTeste.h"
#include "support/RespondedorDialogos.h"

namespace efetivacao_carregamento_teste {

using namespace efetivacao_teste;

constexpr int Motorista = 4030;
constexpr int OpVenda = 5101;       // outgoing, species NF
constexpr int OpBonificacao = 5910; // outgoing, no title
constexpr int OpServico = 5933;     // outgoing, species SE
constexpr int OpFrete = 5353;       // outgoing, species CT
constexpr int OpEntrada = 1102;     // incoming: never listed
constexpr int TcChequePre = 4061;   // cheque, left open ("LA")

class BaseEfetivacaoCarregamento : public BaseEfetivacao {
protected:
    void SetUp() override
    {
        BaseEfetivacao::SetUp();
        RespondedorDialogos::instancia().limpar();
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (4030, 'MOTORISTA EFETIVACAO', 'ZE MOTORISTA') on conflict do nothing",
                 "insert into mot (motparcod) values (4030) on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values"
                 " (5101, 'VENDA', 'S', 'VE', 'A', 'NF'), (5910, 'BONIFICACAO', 'S', 'BO', 'A', 'NF'),"
                 " (5933, 'SERVICO', 'S', 'SV', 'A', 'SE'), (5353, 'FRETE', 'S', 'FR', 'A', 'CT'),"
                 " (1102, 'COMPRA', 'E', 'CO', 'A', 'NF') on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4061, 'CHEQUE PRE', 'CH', 'N', 'N', 'N')"
                 " on conflict do nothing",
                 "update conf set conf_usa_nfe = 'S' where confempparcod = 4001"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    static void CriarCarregamento(int carregamento, const char *status = "ET")
    {
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carmotparcod, carcadhorario, carobs)"
                                       " values (:0, :1, :2, :3, :4, localtimestamp, 'ROTA NORTE')"),
                        {carregamento, Empresa, carregamento, QString::fromLatin1(status), Motorista});
    }

    // An invoice of the loading (with its NF-e protocol unless said otherwise) and, for a
    // value per instalment given, one title of those instalments on the charge type.
    static void CriarNotaCarregamento(int nota, int carregamento, const QList<Decimal> &parcelas, int tipoCobranca, int operacao = OpVenda,
                                      const Decimal &valorNota = Decimal(), bool protocolo = true, const Decimal &devolucao = Decimal())
    {
        Decimal total = valorNota;
        for (const Decimal &p : parcelas) total += p;
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfvl, nfvlcreddevol, nfcarcod, nfopnfcod, nftccod,"
                                       " nfsta, nfdtemi) values (:0, :1, :2, :3, :4, :5, :6, :7, :8, 'A', current_date)"),
                        {nota, Empresa, Cliente, nota, V(total), V(devolucao), carregamento, operacao, tipoCobranca});
        if (protocolo)
            ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfe_infprot_nprot) values (:0, :1)"), {nota, QStringLiteral("1352%1").arg(nota)});
        if (parcelas.isEmpty()) return;
        const int titulo = nota * 10 + 1;
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdemi, cprdlan,"
                                       " cprdocnum, cpr_conta_id, cpr_cc_id, cpr_cart_codigo, cprsta, cprnat, cpr_notafiscal)"
                                       " values (:0, :1, 'CRC', :2, :3, :4, localtimestamp, localtimestamp, :5, :6, :7, 1, 'A', 'A', :8)"),
                        {Empresa, titulo, Cliente, Cliente, nota, nota, ContaTitulo, CentroCusto, QString::number(nota)});
        for (int i = 0; i < parcelas.size(); ++i)
            ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv,"
                                           " cprpgtccod, cprpgsta, cprpgparc, cprpgbolimpresso)"
                                           " values (:0, :1, :2, current_date + 30, current_date + 30, :3, :4, 'A', :5, 'N')"),
                            {Empresa, titulo, i + 1, V(parcelas[i]), tipoCobranca, QString::number(i + 1)});
    }

    // The loading of the first example: cash 300,00, bank slip 200,00, cheque 500,00.
    static void CarregamentoDespachado(int carregamento)
    {
        CriarCarregamento(carregamento);
        CriarNotaCarregamento(carregamento * 10 + 1, carregamento, {D("300")}, TcDinheiro);
        CriarNotaCarregamento(carregamento * 10 + 2, carregamento, {D("200")}, TcBoleto);
        CriarNotaCarregamento(carregamento * 10 + 3, carregamento, {D("500")}, TcChequePre);
    }
};

} // namespace efetivacao_carregamento_teste
