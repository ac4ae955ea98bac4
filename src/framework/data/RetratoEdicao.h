#pragma once
// What the user typed in a record being inserted or edited, kept before a save that may fail
// after the post: Restaurar reopens the dataset as it was (its parameters) and puts the record
// back in insert or edit with those values, so nothing typed is lost and nothing unsaved passes
// for saved.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class TDataSet;
enum class EstadoDataSet;

class TRetratoEdicao {
public:
    explicit TRetratoEdicao(TDataSet &ds);

    EstadoDataSet estado() const { return m_estado; }
    bool insercao() const;
    // Reopens the dataset with its parameters and inserts or edits the record again with the
    // values kept (calculated and read-only fields aside). A dataset that was not being
    // edited is only reopened.
    void Restaurar();

private:
    TDataSet &m_ds;
    EstadoDataSet m_estado;
    QVariantList m_parametros;
    QStringList m_campos;
    QVariantList m_valores;
};
