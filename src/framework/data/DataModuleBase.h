#pragma once
// The data module of one table: a query Q with cached updates, its data source Ds (automatic
// edit off) and its update statements. From the statements the module knows its table (the
// insert's "into"), its key columns (the ":OLD_" parameters of the modify statement, in
// order) and its sequence ("seq_" + table); the key field is the query's first field and the
// description its second, unless the descendant names them. It gives a save that checks the
// required fields, posts (a new key from the sequence) and applies the rows in one
// transaction owned by the module.
//
// A descendant passes its SELECT and statements to the constructor and may then declare its
// fields (Q.definirCampo(...)), reference checks for deletes and its own hooks.
#include "framework/data/AtualizacaoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

#include <QObject>
#include <QStringList>
#include <utility>
#include <vector>

class IObservadorDataModule;

class TDataModuleBase : public QObject {
public:
    TDataModuleBase(QObject *dono, const QString &sql, const TAtualizacaoSQL &atualizacao);
    ~TDataModuleBase() override;

    TDataSet Q;
    TFonteDados Ds;
    TAtualizacaoSQL &US() { return Q.atualizacao(); }

    QString NomeTabela;
    QStringList NomesChaves;
    QString NomeSequencia;
    QString CampoChave;       // empty: the query's first field
    QString CampoDescricao;   // empty: the query's second field
    QString SQLListagem;
    QString SQLBusca;
    QString SQLOriginal;
    QStringList Mensagens;    // required-field messages of the last save
    IObservadorDataModule *Observador = nullptr;

    // The key and description fields of the open query (nullptr when absent).
    TCampo *campoChave() const;
    TCampo *campoDescricao() const;

    // Reads the names from the statements (done at construction; again after a descendant
    // changed the statements or the key and description fields).
    void ConfigurarTabela();

    // The save: false (messages in Mensagens, nothing posted) when required fields are
    // missing; otherwise posts, applies the pending rows, tells the observer and, when
    // asked, runs the after-scroll handler. Any failure is raised; the rows stay pending.
    bool Gravar(bool executarAposRolar = false);
    void Abrir(const QVariant &argumentos);
    // The original SELECT cut before its first "where", then " where " + the condition
    // (written by the program, its values as arguments).
    void AbrirComCondicao(const QString &condicao, const QVariant &argumentos);
    void AbrirComParametros(const QVariant &argumentos);
    void Incluir();   // opens when closed, then inserts
    void Editar();    // unless already editing
    // Every missing required field gets its message in Mensagens; the first is focused.
    bool ValidarObrigatorios();
    // The pending rows in one transaction owned by the module (or under the transaction of
    // its owner, when someone else owns one): all or nothing. Once the transaction that holds
    // them commits, the rows are marked applied; on any failure they stay pending.
    void AplicarAtualizacoes();
    // The message of the first delete refusal that finds a row for the current record; ""
    // when it may be deleted (a window asks this before its delete question).
    QString RecusaExclusao() const;

protected:
    // A delete is refused with the message when the SELECT (":0" the key) finds a row.
    void RecusarExclusaoSe(const QString &sql, const QString &mensagem);
    // In insert state with the key at 0 (or null), the key from the sequence.
    void GerarChave();

    // Hooks of the dataset's events.
    virtual void QNewRecord(TDataSet &ds);     // description "", key 0 and every number 0
    virtual void QBeforePost(TDataSet &ds);    // required fields, ValidarRegistro, the key
    virtual void ValidarRegistro(TDataSet &) {}
    virtual void QAfterPost(TDataSet &ds);
    virtual void QAfterEdit(TDataSet &ds);
    virtual void QAfterCancel(TDataSet &ds);
    virtual void QBeforeDelete(TDataSet &ds);  // the reference checks
    virtual void QAfterDelete(TDataSet &ds);
    virtual void QAfterScroll(TDataSet &ds);
    virtual void DsStateChange(TFonteDados &fonte);
    // Inside the save's transaction, right after the rows were applied.
    virtual void AposAplicarAtualizacoes() {}

private:
    template <typename F>
    void avisar(F f);
    void camposDaConsulta();

    std::vector<std::pair<QString, QString>> m_recusasExclusao;
};
