#pragma once
// The data module of a one-table register window: built from the table, its key and its
// columns (the SELECT of one record by key ":0" and the three statements), a new record
// with its key at 0, a save that checks the required fields, the codes the record refers to
// and the duplicates the register forbids before taking the key from "seq_<table>", and a
// delete that is checked against the rows that use the record and applied at once.
//
//     TDmZona::TDmZona(QObject *dono)
//         : TDataModuleCadastro(dono, QStringLiteral("zona"), {QStringLiteral("zonacod")},
//                               {QStringLiteral("zonacod"), QStringLiteral("zonades")})
//     {
//         Q.definirCampo(QStringLiteral("zonades")).definirRotulo(QStringLiteral("Descrição")).definirObrigatorio(true);
//         RecusarExclusaoSe(QStringLiteral("select fornzonacod from forn where fornzonacod= :0 limit 1"),
//                           QStringLiteral("Exclusão Rejeitada. Zona está sendo utilizado em pelo menos um fornecedor!"));
//     }
#include "framework/data/DataModuleBase.h"

class TDataModuleCadastro : public TDataModuleBase {
public:
    TDataModuleCadastro(QObject *dono, const QString &tabela, const QStringList &chaves, const QStringList &colunas);

protected:
    // An insert is refused with the message when the SELECT finds a row; its parameters are
    // the fields named, in order.
    void RecusarDuplicidade(const QString &sql, const QStringList &campos, const QString &mensagem);
    // A filled code must exist: the SELECT (":0" the code) must find it, otherwise
    // "Código "<label>" inexistente!" on the field.
    void ExigirCodigoExistente(const QString &campo, const QString &sql);

    // The field whose control takes the focus on a new record.
    QString CampoFocoNovoRegistro;

    void QNewRecord(TDataSet &ds) override;        // a numeric key 0, a typed key empty
    void ValidarRegistro(TDataSet &ds) override;   // codes, then duplicates (inserts only)
    void QAfterDelete(TDataSet &ds) override;      // applied at once

private:
    struct Duplicidade {
        QString sql;
        QStringList campos;
        QString mensagem;
    };
    std::vector<Duplicidade> m_duplicidades;
    std::vector<std::pair<QString, QString>> m_codigos;
};
