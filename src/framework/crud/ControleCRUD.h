#pragma once
// The dataset controller of the register windows: insert, alter, save, cancel, close and open
// of the data source's dataset. A window without a data source brings its own controller.
class TFonteDados;
class TDataSet;

class TControleCRUD {
public:
    explicit TControleCRUD(TFonteDados *fonte);
    virtual ~TControleCRUD() = default;
    TControleCRUD(const TControleCRUD &) = delete;
    TControleCRUD &operator=(const TControleCRUD &) = delete;

    TFonteDados *fonte() const { return m_fonte; }
    TDataSet *dataSet() const;

    virtual void Incluir();
    virtual void Alterar();
    // Posts; when rows are pending, applies them as one unit (inside the transaction the
    // window may own, see AplicarAtualizacoesTransacao); then runs the dataset's
    // after-scroll handler so that the window refreshes. Starts no transaction of its own.
    virtual void Gravar();
    // Cancels the edit or insert; then, unless the dataset is empty, runs its after-scroll.
    virtual void Cancelar();
    virtual void Fechar();   // cancels, then closes
    // Reopens the dataset with every parameter the integer 0 (no record shown).
    virtual void Abrir();
    // The dataset is open and its first field is neither null nor empty text.
    virtual bool PossuiRegistro() const;

private:
    TFonteDados *m_fonte;
};
