/*
 * Sets up company 2600 with its lookup rows and writes representatives and customers straight into
 * the tables, skipping the rules of the register windows. criarRCA links a representative to the
 * active supervisor, and criarCliente links a customer to a representative, so a test creates them
 * in that order. Both accept extra column assignments for the few values a test cares about. Only
 * the current company is set in the session globals here, and TearDown puts it back to 0.
 */
#pragma once
// What the sales-representative tests share: a company of their own (2600) with its settings,
// two municipalities, an active and an inactive supervisor, a commission category, and
// representatives and customers written straight into the tables.
#include "registers/parties/CadastroTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

// The SQL in this header mostly writes these codes as literals, so changing a constant alone would
// leave the rows behind.
inline constexpr int kEmpresaRCA = 2600;
inline constexpr int kSupervisorAtivo = 2601;
// Both supervisors have a row in the supervisor table; they differ only in parsit of the partner,
// 'A' against 'I'.
inline constexpr int kSupervisorInativo = 2602;
inline constexpr int kMunSP = 3550308;
inline constexpr int kMunRJ = 3304557;

// Inherits the dialog checks from CadastroTeste; the creating helpers are static and work on the
// database alone.
class RCATeste : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Rows already present are kept by the conflict clauses, and the update then fixes the one
        // setting for company 2600 in either case.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP'), (3304557, 'RIO DE JANEIRO', 'RJ') "
                 "on conflict do nothing",
                 "insert into par (parcod, pardes, parfan, parmuncod, parsit) values (2600, 'EMPRESA RCA', 'EMPRESA RCA', 3550308, 'A'), "
                 "(2601, 'SUPERVISOR ATIVO', 'SUP ATIVO', 3550308, 'A'), (2602, 'SUPERVISOR INATIVO', 'SUP INATIVO', 3550308, 'I') "
                 "on conflict do nothing",
                 "insert into emp (empparcod) values (2600) on conflict do nothing",
                 "insert into conf (confempparcod) values (2600) on conflict do nothing",
                 "update conf set conf_usa_dv_qim_par = 'N' where confempparcod = 2600",
                 "insert into supervisor (supparcod) values (2601), (2602) on conflict do nothing",
                 "insert into cr (crcod, crdes) values (1, 'CATEGORIA A') on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BOL'), (2, 'CARTEIRA', 'CAR') on conflict do nothing",
                 "insert into loc (loccod, locdes, locmuncod) values (2600, 'CENTRO', 3550308), (2601, 'BAIRRO ALTO', 3550308) "
                 "on conflict do nothing",
             })
            ExecutarComando(QString::fromLatin1(sql));
        EmpresaAtual = kEmpresaRCA;
    }
    void TearDown() override
    {
        // The base checks the dialogs first, then the company is cleared so it does not carry into
        // the next test.
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
    }

    // A representative of the company, supervised by the active supervisor; extra: "col = value, ..."
    static void criarRCA(int codigo, const QString &nome, int municipio = kMunSP, const QString &extra = QString())
    {
        // The document is stored as an empty text, the same for every representative created here.
        // The partner row comes first because the rca row uses its code.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod, parsit, pardddcel, parcel) "
                                       "values (:0, :1, :2, '', :3, 'A', '11', '99998888')"),
                        {codigo, nome, nome, municipio});
        ExecutarComando(QStringLiteral("insert into rca (rcaparcod, rcasupparcod, rcacrcod, rca_fv_empparcod, rca_tipo_comissao) "
                                       "values (:0, 2601, 1, 2600, 'P')"),
                        codigo);
        // The extra text is joined into the SQL as it stands, so it must be valid assignments to
        // rca columns with text values in quotes. For example, "rcacrcod = 1" becomes "update rca
        // set rcacrcod = 1 where rcaparcod = :0".
        if (!extra.isEmpty()) ExecutarComando(QStringLiteral("update rca set ") + extra + QStringLiteral(" where rcaparcod = :0"), codigo);
    }
    // A customer whose main representative is rca.
    static void criarCliente(int codigo, const QString &nome, int rca, const QString &extra = QString())
    {
        // Unlike criarRCA, the municipality is fixed at São Paulo and cannot be chosen by the
        // caller.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parmuncod, parsit, parfone) values (:0, :1, :2, 3550308, 'A', '33334444')"),
                        {codigo, nome, nome});
        ExecutarComando(QStringLiteral("insert into cli (cliparcod, clircaparcod, clibloq) values (:0, :1, 'N')"), {codigo, rca});
        // Works as in criarRCA but reaches only cli columns; values of the partner row cannot be
        // changed this way.
        if (!extra.isEmpty()) ExecutarComando(QStringLiteral("update cli set ") + extra + QStringLiteral(" where cliparcod = :0"), codigo);
    }
};
