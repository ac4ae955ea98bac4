#pragma once
// Fixture of the role register windows: a company with its settings, a municipality and a
// sales-staff category; helpers to type into a control and leave it, as the user does.
#include "registers/parties/CadastroTeste.h"

#include <QCoreApplication>
#include <QLineEdit>

class PapeisTeste : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (700, 'EMPRESA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (700) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (700) on conflict do nothing"));
        ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'N', conf_permite_cpf_repetido = 'N' where confempparcod = 700"));
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cr (crcod, crdes) values (8701, 'CATEGORIA TESTE'), (3, 'CATEGORIA TRES') on conflict do nothing"));
        EmpresaAtual = 700;
        ParceiroUsuarioLogado = 0;
    }

    // Types into the edit (after clearing it) and moves the focus on, so the text reaches the
    // field and the lookups of the edit run.
    static void Preencher(QLineEdit *edit, const QString &texto, QWidget *proximo)
    {
        edit->setFocus();
        edit->selectAll();
        if (texto.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else Digitar(edit, texto);
        proximo->setFocus();
        QCoreApplication::processEvents();
    }
};
