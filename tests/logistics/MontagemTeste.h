#pragma once
// Fixture of the assembly tests: the loading companies plus a third one the user does not
// work for, a sale operation, and helpers to store approved orders with items, drivers and
// invoices as their owners leave them.
#include "logistics/CarregamentoTeste.h"
#include "support/RespondedorDialogos.h"

class MontagemTeste : public CarregamentoTeste {
protected:
    static constexpr int Empresa3 = 35003;   // not among the user's companies
    static constexpr int OperacaoVenda = 35100;
    static constexpr int Cliente = 35020;
    static constexpr int Veiculo = 35030;
    static constexpr int Motorista = 35040;

    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35003, 'EMPRESA TRES'), (35020, 'CLIENTE'),"
                                       " (35040, 'MOTORISTA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (35003) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (35003) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (35010, 35001), (35010, 35002)"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (35100, 'VENDA', 'VE', 'S')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into mot (motparcod, motcnhvalidade) values (35040, current_date + 365) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into vei (veicod, veides) values (35030, 'CAMINHAO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update conf set confcarregpvsta = 'A', confbloqmotefetpend = 0, conf_usa_bloq_pv = 'N'"));
    }

    static void Configurar(int empresa, const QString &colunaValor)
    {
        // colunaValor comes from the tests' own tables, never from input
        ExecutarComando(QStringLiteral("update conf set ") + colunaValor + QStringLiteral(" where confempparcod = :0"), empresa);
    }

    // An approved order with two items: 2 x 10.00 and 3 x 5.50 loaded (value 36.50).
    static void Pedido(int pvcod, int empresa = Empresa1, const QString &sta = QStringLiteral("AA"))
    {
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvbloq, pvsit, pvcliparcod, pvopnfcod, pvvltotal,"
                                       " pvvltotalate, pvcadhorario) values (:0, :1, :2, 'N', 'APROVADO', 35020, 35100, 36.5, 36.5, localtimestamp)"),
                        QVariantList{pvcod, empresa, sta});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven)"
                                       " values (:0, :1, 1, 1, 2, 2, 2, 10), (:0, :1, 2, 1, 3, 3, 3, 5.5)"),
                        QVariantList{pvcod, empresa, pvcod, empresa});
    }
    // Parties for the code checks: an active "TR" carrier, an inactive one, a supplier that is
    // not a carrier, an inactive driver, an active checker and a customer.
    static constexpr int TranspAtiva = 35061, TranspInativa = 35062, FornecedorRevenda = 35063, MotoristaInativo = 35064,
                         Conferente = 35065;
    static void CodigosLogistica()
    {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parsit) values (35061, 'TRANSP ATIVA', 'TRANSP', 'A'),"
                                       " (35062, 'TRANSP INATIVA', 'INATIVA', 'I'), (35063, 'REVENDA', 'REVENDA', 'A'),"
                                       " (35064, 'MOTORISTA INATIVO', 'INATIVO', 'I'), (35065, 'CONFERENTE UM', 'CONF', 'A') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod) values (35061, 'TR'), (35062, 'TR'), (35063, 'RE')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into mot (motparcod, motcnhvalidade) values (35064, current_date + 365) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conferente (conferenteparcod) values (35065) on conflict do nothing"));
    }
    static QString StatusPedido(int pvcod) { return ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pvcod)).trimmed(); }
    static int CarregamentoPedido(int pvcod) { return Contar(QStringLiteral("select coalesce(pvcarcod, 0) from pv where pvcod = :0"), pvcod); }
};

// The same, for the window tests: every dialog expected and answered.
class MontagemJanelaTeste : public MontagemTeste {
protected:
    void SetUp() override
    {
        MontagemTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        MontagemTeste::TearDown();
    }
};
