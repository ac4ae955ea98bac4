/*
 * Seeds the codes that a customer's child registers refer to and stores a customer directly by
 * SQL, without passing through the data module. A test normally calls clienteGravado for a code,
 * then alterar to put a TDMCli into editing on it. After the change, tipos and referencias turn
 * the module's data sets into short texts, while linhas does the same for rows read from the
 * database. Comparing string lists checks content and order at once.
 */
#pragma once
// A stored customer of company 700 (commercial address in SP, delivery in RJ) with the codes
// its child registers look up: charge types, banks, protections, plans, representatives,
// localities and the price books of two companies.
#include "registers/parties/CadastroTeste.h"

#include "registers/parties/customers/DMCli.h"

// Builds on CadastroTeste for the dialog checks; the helpers are static where they need nothing
// from the fixture.
class FilhosClienteTeste : public CadastroTeste {
protected:
    // Class members, so they do not clash with a kEmpresa declared at namespace level. The SQL
    // below repeats the codes as literals.
    static constexpr int kEmpresa = 700, kOutraEmpresa = 701, kUsuario = 760;

    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Inserts skip existing rows, so the values the tests depend on are set by updates that
        // also reach rows already there: the representatives' status, the type of plan 5 and the
        // flag of charge types 11 to 14. The price books vary one thing at a time: 31 and 34 are
        // RJ of company 700, 32 is RJ of company 701, and 33 is SP of company 700.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (700, 'EMPRESA', 'MATRIZ'), (701, 'FILIAL', 'FILIAL'), "
                 "(760, 'ANA VENDAS', 'ANA'), (780, 'RCA UM', 'UM'), (781, 'RCA DOIS', 'DOIS') on conflict do nothing",
                 "insert into emp (empparcod) values (700), (701) on conflict do nothing",
                 "insert into conf (confempparcod) values (700) on conflict do nothing",
                 "update conf set conf_usa_dv_qim_par = 'N', conf_permite_cpf_repetido = 'N', conf_clidtnasc_required = 'N', "
                 "conf_usa_abastecimento = 'N' where confempparcod = 700",
                 "insert into rca (rcaparcod) values (780), (781) on conflict do nothing",
                 "update par set parsit = 'A' where parcod in (780, 781)",
                 "insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP'), (3304557, 'RIO DE JANEIRO', 'RJ') "
                 "on conflict do nothing",
                 "insert into ra (racod, rades) values (1, 'MERCEARIA') on conflict do nothing",
                 "insert into loc (loccod, locdes, locmuncod) values (1, 'CENTRO', 3550308) on conflict do nothing",
                 "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgpzmedio) values (1, 'A VISTA', 0, 0), (5, 'ESPECIAL 5', 2, 30) "
                 "on conflict do nothing",
                 "update plpg set plpgdisp = 'S', plpgtipo = 'E' where plpgcod = 5",
                 "insert into tc (tccod, tcdes) values (11, 'BOLETO'), (12, 'DINHEIRO'), (13, 'CHEQUE'), (14, 'PIX') on conflict do nothing",
                 "update tc set tccom = 'S' where tccod between 11 and 14",
                 "insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (237, 'BRADESCO') on conflict do nothing",
                 "insert into pcred (pcredcod, pcreddes) values (1, 'SERASA'), (2, 'SPC') on conflict do nothing",
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (31, 'LIVRO RJ', 'RJ', 700), (32, 'LIVRO RJ FILIAL', 'RJ', 701), "
                 "(33, 'LIVRO SP', 'SP', 700), (34, 'OUTRO RJ', 'RJ', 700) on conflict do nothing",
             })
            ExecutarComando(QString::fromLatin1(sql));
        // These globals stand for the session; the user is the same one alterar gives to the
        // module.
        EmpresaAtual = kEmpresa;
        ParceiroUsuarioLogado = kUsuario;
    }
    void TearDown() override
    {
        // The base checks for leftover dialogs before the user is cleared.
        CadastroTeste::TearDown();
        ParceiroUsuarioLogado = 0;
    }

    // A saved customer, as another session left it.
    int clienteGravado(const QString &documento, const char *municipioEntrega = "3304557")
    {
        // The code comes from the sequence, so several customers can be created in one test
        // without colliding with each other.
        const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('seq_par')")));
        // The code is passed twice, as key and as part of the name: code 5000 is stored as CLIENTE
        // 5000. The cli row follows because it carries this same code.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parmuncod, parcep, "
                                       "pardddfone, parfone, parpaiscod, parcontricms, parsit) values (:0, 'CLIENTE ' || :1, 'FANTASIA', :2, "
                                       "'ISENTO', 'RUA UM', 'CENTRO', 3550308, '01001000', '11', '33334444', 1058, 'N', 'A')"),
                        {codigo, codigo, documento});
        // The delivery municipality is the only part that varies. An empty text stores null
        // instead of the number 0 that toInt would give, and the default is in RJ while the
        // commercial address is in SP.
        ExecutarComando(QStringLiteral("insert into cli (cliparcod, cliparcodm, clista, cliruaent, clibaient, climuncodent, cli_ie_ent, "
                                       "cliruacob, clibaicob, climuncodcob, clicontcob, cliracod, cliloccod, cli_plano_pagamento, clibloq) "
                                       "values (:0, :1, 'M', 'RUA DOIS', 'CENTRO', :2, 'ISENTO', 'RUA UM', 'CENTRO', 3550308, 'MARIA', 1, 1, 1, 'N')"),
                        {codigo, codigo, QString::fromLatin1(municipioEntrega).isEmpty() ? QVariant() : QVariant(QString::fromLatin1(municipioEntrega).toInt())});
        return codigo;
    }

    // The module on the customer, being changed.
    void alterar(TDMCli &dm, int codigo)
    {
        // User and permission are set before the record is opened and put into editing.
        dm.UsuarioEdicao = kUsuario;
        dm.PodeAlterarDadosGerenciais = true;
        dm.Abrir(codigo);
        dm.Alterar();
        // A fatal check ends only this function, not the calling test, which goes on to its next
        // line.
        ASSERT_TRUE(dm.Editando());
    }

    // "code:seq" of the charge types in grid order.
    static QStringList tipos(const TDataSet &tc)
    {
        QStringList r;
        // Rows are read by position, so the list follows the data set's order and its current
        // record is not stepped through. Type 11 with sequence 2 gives 11:2.
        for (int i = 0; i < tc.quantidadeRegistros(); ++i)
            r << QStringLiteral("%1:%2").arg(ValorInteiro(tc.valorNaPosicao(i, tc.campo(QStringLiteral("clitctccod")))))
                     .arg(ValorInteiro(tc.valorNaPosicao(i, tc.campo(QStringLiteral("clitcseq")))));
        return r;
    }
    // "number type contact" of the references in grid order.
    static QStringList referencias(const TDataSet &r)
    {
        QStringList l;
        // The type and contact go in with a single arg call, so a percent sign followed by a digit
        // in the type is not taken for a placeholder. Number 1, type C and contact JOSE give "1C
        // JOSE".
        for (int i = 0; i < r.quantidadeRegistros(); ++i)
            l << QStringLiteral("%1%2 %3")
                     .arg(ValorInteiro(r.valorNaPosicao(i, r.campo(QStringLiteral("clircod")))))
                     .arg(ValorTexto(r.valorNaPosicao(i, r.campo(QStringLiteral("clirtipo")))),
                          ValorTexto(r.valorNaPosicao(i, r.campo(QStringLiteral("clircontato")))));
        return l;
    }
    static QStringList linhas(const QString &sql, int cliente)
    {
        QStringList r;
        // The customer code is the query's only parameter. Rows come in the order the query
        // returns them, so it needs an order by when the test compares more than one.
        auto c = AbrirConsulta(sql, cliente);
        while (!c->eof()) {
            QStringList v;
            // Each column is trimmed, which drops the padding of fixed-width fields. An empty
            // column between two others still leaves its separators, so the text has two spaces
            // there.
            for (int i = 0; i < c->quantidadeColunas(); ++i) v << c->valor(i).toString().trimmed();
            r << v.join(u' ').trimmed();
            c->proximo();
        }
        return r;
    }
};
