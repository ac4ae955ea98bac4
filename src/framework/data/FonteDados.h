#pragma once
// The data source: the link between one dataset and the controls and grids bound to it.
// It tells them about state changes, record changes (scroll, a field written) and row
// changes, and asks them to write pending typing into the fields before a post.
// With automatic edit on, typing into a bound control puts the dataset into edit; with it
// off, bound controls are read-only while the dataset browses.
#include "framework/data/DataSet.h"

#include <QObject>
#include <functional>

class TFonteDados : public QObject {
    Q_OBJECT
public:
    explicit TFonteDados(TDataSet *ds = nullptr, QObject *pai = nullptr);
    ~TFonteDados() override;

    void definirDataSet(TDataSet *ds);
    TDataSet *dataSet() const { return m_ds; }
    EstadoDataSet estado() const { return m_ds ? m_ds->estado() : EstadoDataSet::Inativo; }

    bool autoEdicao() const { return m_autoEdicao; }
    void definirAutoEdicao(bool a) { m_autoEdicao = a; }

    // Whether a bound control may take typing now: the dataset is open and editing, or
    // browsing with automatic edit on.
    bool podeEditar() const;
    // Puts the dataset into edit for typing when it browses and automatic edit is on;
    // true when the dataset is then editing.
    bool prepararEdicao();

    // Handlers (assignable, so a window can keep the previous one and chain it).
    std::function<void(TFonteDados &)> aoMudarEstado;          // OnStateChange
    std::function<void(TFonteDados &, TCampo *)> aoMudarDados; // OnDataChange (nullptr: the whole record)
    std::function<void(TFonteDados &)> aoAtualizarDados;       // OnUpdateData, before a post

signals:
    void estadoMudou();
    void dadosMudaram(TCampo *campo);      // nullptr: another record, or the whole record
    void estruturaMudou();                 // rows added, removed, reordered, dataset opened or closed
    void linhaMudou(int posicao);          // the values of one row changed
    void atualizarRegistro();              // write pending typing into the fields

private:
    friend class TDataSet;
    void notificarEstado();
    void notificarDados(TCampo *campo);
    void notificarEstrutura();
    void notificarLinha(int posicao);
    void notificarAtualizacao();
    void desligar() { m_ds = nullptr; }

    TDataSet *m_ds = nullptr;
    bool m_autoEdicao = true;
};
