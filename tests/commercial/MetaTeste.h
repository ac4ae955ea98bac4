/*
 * Gives goal tests a known database and session: the rows they share are inserted, the two general
 * goal tables emptied, and the session pointed at the seeded company and representative. Derived
 * fixtures run this SetUp before adding their own rows. The code constants must stay equal to the
 * literals in the SQL.
 */
#pragma once
// The fixture of the goal tests: company 8600 ("EMPRESA METAS", also 8609), representatives
// 8601 "ANA" and 8602 "BRUNO" (active) and 8603 "CARLOS" (inactive), categories 8611 "BISCOITOS"
// and 8612 "CAFES" (section 8610), distributions 8621 "SECOS" and 8622 "LIMPEZA".
#include "registers/parties/CadastroTeste.h"

#include "framework/session/Sessao.h"

class MetaTeste : public CadastroTeste {
protected:
    static constexpr int Empresa = 8600;
    static constexpr int Ana = 8601, Bruno = 8602, Carlos = 8603;
    static constexpr int Biscoitos = 8611, Cafes = 8612;
    static constexpr int Secos = 8621, Limpeza = 8622;

    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Referenced rows go in before the rows that name them, as par before emp and rca, and
        // depp before secp before cat. Rows already there are left as they are.
        for (const char *sql : {
                 "delete from metai", "delete from meta",
                 "insert into par (parcod, pardes, parsit) values (8600, 'EMPRESA METAS', 'A'), (8609, 'OUTRA EMPRESA', 'A'), "
                 "(8601, 'ANA', 'A'), (8602, 'BRUNO', 'A'), (8603, 'CARLOS', 'I') on conflict do nothing",
                 "insert into emp (empparcod) values (8600), (8609) on conflict do nothing",
                 "insert into rca (rcaparcod) values (8601), (8602), (8603) on conflict do nothing",
                 "insert into depp (deppcod, deppdes) values (8610, 'MERCEARIA') on conflict do nothing",
                 "insert into secp (secpcod, secpdes, secpdeppcod) values (8610, 'SECA', 8610) on conflict do nothing",
                 "insert into cat (catcod, catsecpcod, catdes) values (8611, 8610, 'BISCOITOS'), (8612, 8610, 'CAFES') on conflict do nothing",
                 "insert into distri (distri_cod, distri_des) values (8621, 'SECOS'), (8622, 'LIMPEZA') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Ana;
    }
    void TearDown() override
    {
        // The base is taken down while the session still names the seeded company; the globals
        // return to 0 afterwards.
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
};
