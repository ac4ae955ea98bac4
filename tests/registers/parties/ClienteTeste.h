/*
 * Prepares company 700 and the lookup rows a customer refers to, and offers two ways to create
 * one. novoCliente goes through the data module, with completar filling the fields before the
 * save, while digitarCliente types the same kind of data into an open window. Both rely on the
 * municipality, activity and locality that SetUp inserts. The company and logged user are globals
 * shared with the code under test, so they are set before each test body runs.
 */
#pragma once
// The fixture of the customer register tests: a company of its own with its settings, the
// registers a customer needs, two users, and a complete customer typed into the data module.
#include "registers/parties/CadastroTeste.h"

#include "registers/parties/customers/DMCli.h"

#include <QComboBox>
#include <QLineEdit>

// SetUp's SQL repeats these codes as literals, so a change here must be made there too.
constexpr int kEmpresa = 700;
constexpr int kUsuarioAna = 760;
constexpr int kUsuarioBeto = 761;

// Adds the customer data to CadastroTeste, which resets the dialog responder and checks it at the
// end of each test.
class ClienteTeste : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The inserts skip rows that already exist. The settings are therefore forced by a
        // separate update, which takes effect whether or not the conf row was just created.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (700, 'EMPRESA'), (760, 'ANA VENDAS'), (761, 'BETO CADASTRO') on conflict do nothing",
                 "insert into emp (empparcod) values (700) on conflict do nothing",
                 "insert into conf (confempparcod) values (700) on conflict do nothing",
                 "update conf set conf_usa_dv_qim_par = 'N', conf_permite_cpf_repetido = 'N', conf_clidtnasc_required = 'N', "
                 "conf_usa_abastecimento = 'N' where confempparcod = 700",
                 "insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP'), (3304557, 'RIO DE JANEIRO', 'RJ') "
                 "on conflict do nothing",
                 "insert into ra (racod, rades) values (1, 'MERCEARIA') on conflict do nothing",
                 "insert into loc (loccod, locdes, locmuncod) values (1, 'CENTRO', 3550308) on conflict do nothing",
                 "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgpzmedio) values (1, 'A VISTA', 0, 28) on conflict do nothing",
             })
            ExecutarComando(QString::fromLatin1(sql));
        EmpresaAtual = kEmpresa;
        ParceiroUsuarioLogado = kUsuarioAna;
    }
    void TearDown() override
    {
        // The base runs first and reports dialogs left unanswered or not expected; the user is
        // cleared afterwards.
        CadastroTeste::TearDown();
        ParceiroUsuarioLogado = 0;
    }

    // Every required field of a customer, written as the controls would.
    static void completar(TDMCli &dm, const QString &nome)
    {
        // Two shorthands by destination: par writes to the partner record, cli to the role record.
        auto par = [&](const char *c, const QVariant &v) { dm.QPar.campo(QString::fromLatin1(c)).definirValor(v); };
        auto cli = [&](const char *c, const QVariant &v) { dm.QPapel.campo(QString::fromLatin1(c)).definirValor(v); };
        par("pardes", nome);
        par("parfan", nome);
        par("parierg", QStringLiteral("ISENTO"));
        par("parrua", QStringLiteral("RUA DAS FLORES"));
        par("parbai", QStringLiteral("CENTRO"));
        par("parmuncod", 3550308);
        par("parcep", QStringLiteral("01001000"));
        par("pardddfone", QStringLiteral("11"));
        par("parfone", QStringLiteral("33334444"));
        par("parpaiscod", 1058);
        par("parcontricms", QStringLiteral("N"));
        cli("cliracod", 1);
        cli("cliloccod", 1);
        cli("clicontcob", QStringLiteral("FINANCEIRO"));
        // No delivery or collection address is filled above; this option makes the one address
        // serve for both.
        dm.Repeticao = TRepeticaoEndereco::EntregaECobranca;
    }

    int novoCliente(const QString &nome, const QString &documento)
    {
        // The module lives only for this call, so the caller gets just the code of the saved
        // customer. The document is set before the other fields, the order digitarCliente also
        // expects.
        TDMCli dm(nullptr);
        dm.Abrir(0);
        dm.Incluir();
        dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(documento);
        completar(dm, nome);
        dm.Gravar();
        return dm.Codigo();
    }

    static void escolher(QComboBox *c, int indice)
    {
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand to run the handlers tied to it.
        c->setCurrentIndex(indice);
        emit c->activated(indice);
    }

    // The rest of a new customer typed into the customer window after its document: every
    // required control, "Não contrib", the address repeated for delivery and collection.
    template <class TJanela>
    static void digitarCliente(TJanela *j, const char *inscricao, const char *nome, const char *fantasia)
    {
        // The window is a template parameter, so any type with these members fits and this header
        // includes no window.
        const std::pair<QLineEdit *, const char *> digitados[] = {
            {j->DBEditParIERG, inscricao},  {j->DBEditParDes, nome},     {j->DBEditParFan, fantasia},
            {j->DBEditParRua, "rua um"},    {j->DBEditParBai, "centro"}, {j->DBEditParMunCod, "3550308"},
            {j->DBEditParCEP, "01001000"},  {j->DBEditParDDDFone, "11"}, {j->DBEditParFone, "33334444"},
            {j->DBEditParPaisCod, "1058"},  {j->DBEditCliRACod, "1"},    {j->DBEditCliLocCod, "1"},
            {j->DBEditCliContCob, "maria"},
        };
        for (const auto &[edit, texto] : digitados) {
            // Taking the focus makes the previous edit lose it, so whatever that edit does on
            // leaving happens before the next text is typed.
            edit->setFocus();
            Digitar(edit, QString::fromUtf8(texto));
        }
        escolher(j->ComboContribuinte, 2);
        // Set without emitting activated, unlike the combo above, so only a change of index is
        // signalled.
        j->ComboRepetir->setCurrentIndex(3);
    }
};
