#pragma once
// The model of a one-table register run by TFormBaseCadastro: the table, its key columns and
// sequence, the key and description fields, how one record is named in questions ("a
// Categoria"), the listing and search SELECTs, and the hooks where a register adds its rules.
// A model sets its names in Inicializar; a model that names no table uses its class name
// after "Modelo" (ModeloApp: "App").
//
//     class ModeloZona : public ModeloBase {
//     public:
//         using ModeloBase::ModeloBase;
//         void Inicializar() override
//         {
//             NomeTabela = QStringLiteral("zona");
//             ...
//         }
//     };
//     auto modelo = ModeloBase::Criar<ModeloZona>(&DsCadastro);
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

class TDataSet;
class TFonteDados;

class ModeloBase {
public:
    explicit ModeloBase(TFonteDados *fonte);
    virtual ~ModeloBase();
    ModeloBase(const ModeloBase &) = delete;
    ModeloBase &operator=(const ModeloBase &) = delete;

    // Makes the model and runs its initialisation.
    template <class T, class... A>
    static std::unique_ptr<T> Criar(TFonteDados *fonte, A &&...argumentos)
    {
        auto m = std::make_unique<T>(fonte, std::forward<A>(argumentos)...);
        m->preparar();
        return m;
    }

    QStringList Mensagens;
    TFonteDados *FonteDados = nullptr;
    TDataSet *DataSet = nullptr;
    QString NomeTabela;
    QString NomeSequencia;
    QString CampoChave;
    QString CampoDescricao;
    QString TextoEntidade;
    QString SQLListagem;
    QString SQLBusca;
    QStringList NomesChaves;   // empty: the key field alone

    // The required-field check, the key, the post. False (nothing posted) when a message
    // was gathered or there is no data source.
    bool Salvar();
    // The messages gathered; the model starts a new empty list.
    QStringList ExtrairMensagens();
    // In insert state, a key at 0 takes the next value of the sequence (a model whose key is
    // numbered otherwise gives its own).
    virtual void GerarChave();
    QStringList chaves() const { return NomesChaves.isEmpty() ? QStringList{CampoChave} : NomesChaves; }

    // Hooks (nothing in the base).
    virtual void AoNovoRegistro(TDataSet &) {}
    virtual void AposGravar(TDataSet &) {}
    virtual void AntesExcluir(TDataSet &) {}   // may refuse by raising
    virtual void AntesGravar(TDataSet &) {}    // may add messages or refuse by raising
    virtual void Inicializar() {}
    // Every missing required field adds its message; true when none is missing.
    virtual bool ValidarObrigatorios();

protected:
    void preparar();
};
