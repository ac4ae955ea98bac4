#pragma once
// The data module of a role register: one party row of par (QPar/DsPar) and one row of the
// role's table keyed by the party code (QPapel/DsPapel), kept together.
//
// - New: the party is inserted with parcod 0 and parsit "A", and the role row with it.
// - Alter: the party and the role row go into edit (a party found without the role gets a
//   new role row: adding a role to an existing party).
// - Cancel: both are cancelled.
// - Save (Gravar): the register's rules, the required fields of both rows, the dates; then in
//   one transaction: the party code (NovoCodigoParceiro) for a new party, the party row, the
//   role row with the party code, and the register's dependent rows (GravarDependentes).
//   Any failure rolls all of it back and leaves both rows as typed, still being edited.
// - The document (parcnpjcpf) is checked as it is typed by the register's rule
//   (ValidarDocumentoParceiro) and, for a new party, looked up among the parties
//   (VerificarParceiroDuplicado), offering to add the role to an existing party.
// - Delete: only the role row, after the register's refusals; a party is never deleted.
//
// A role register is a descendant that names its role and declares its fields and rules:
//
//     class TDMMot : public TDataModuleParceiro {
//     public:
//         explicit TDMMot(QObject *dono)
//             : TDataModuleParceiro(dono, {QStringLiteral("mot"), QStringLiteral("motparcod"), QStringLiteral("o Motorista"),
//                                          TRegraDocumento::CPFouCNPJ, true})
//         {
//             QPapel.definirCampo(QStringLiteral("motcnhcat")).definirRotulo(QStringLiteral("Categoria CNH")).definirTamanho(2);
//             RecusarExclusaoSe(QStringLiteral("select carcod from car where carmotparcod = :0 limit 1"),
//                               QStringLiteral("Exclusão Rejeitada. Motorista está sendo utilizado em Carregamentos!"));
//         }
//     };
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "registers/parties/party/PapelParceiro.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

struct TDadosReceita;

class TDataModuleParceiro : public QObject {
public:
    // sqlPapel: the role's SELECT by ":0" (default: every column of the role table).
    TDataModuleParceiro(QObject *dono, TPapelParceiro papel, const QString &sqlPapel = QString());
    ~TDataModuleParceiro() override;

    const TPapelParceiro Papel;
    TDataSet QPar;
    TFonteDados DsPar;
    TDataSet QPapel;
    TFonteDados DsPapel;

    // The party and its role row on a code (0: nothing current).
    void Abrir(int parcod);
    int Codigo() const;               // parcod of the current party, 0 when none
    bool PossuiRegistro() const;      // a saved party holding the role is current
    bool Editando() const { return QPar.editando(); }
    bool Inserindo() const { return QPar.estado() == EstadoDataSet::Insercao; }

    virtual void Incluir();
    virtual void Alterar();
    virtual void Cancelar();
    // Raises on any failure (a field error as TExcecaoDataSet); nothing is then written and
    // both rows stay as typed. Inside a transaction another object owns (a larger save that
    // includes the party) the rows are written in it and the module neither commits nor
    // reopens: the saved party is shown again after that owner's commit, and a rollback of
    // the owner's gives back both rows as typed (Codigo() meanwhile holds the party's code).
    void Gravar();
    // The refusals of a delete (raise with their message), in the order declared.
    void VerificarExclusao();
    // Deletes the role row (after VerificarExclusao) with its dependent rows, in one
    // transaction; the party row stays. Nothing is current afterwards.
    void ExcluirPapel();

    // The document check of parcnpjcpf (also run when the field is written): a warning and a
    // quiet abort when the register's rule refuses it.
    void ValidarDocumentoParceiro(TCampo &campo);
    // The duplicate step of a new party's document: "Registro já Cadastrado!" (the existing
    // record is shown) or the offer to add the role to the existing party. Runs by itself,
    // queued, after a new document is accepted; callable directly.
    void VerificarParceiroDuplicado();
    // While altering, a stored valid document cannot be changed (an invalid one can be corrected).
    bool DocumentoBloqueado() const;
    // The company-registry data imported into the party being edited (the document only
    // while inserting); nothing when the party is not being edited.
    void ImportarDadosReceita(const TDadosReceita &dados);

    // After every reopening of the current party (search, save, cancel), with its code.
    std::function<void(int)> aoMudarParceiro;

protected:
    // A delete of the role row is refused with the message when the SELECT (":0" the party
    // code) finds a row.
    void RecusarExclusaoSe(const QString &sql, const QString &mensagem);

    // New rows: the party's defaults (parcod 0, parsit "A") and the role row's (its key).
    virtual void NovoParceiro(TDataSet &par);
    virtual void NovoPapel(TDataSet &papel);
    // Inside the save's transaction: the code of a new party (default NovoCodigoParceiro).
    virtual int NovoCodigo();
    // Inside the save's transaction, before the party row is written: serialises the saves of
    // one identity and raises when another party holds it meanwhile (default: a new party's
    // document, TravarDocumentoNovoParceiro).
    virtual void TravarParceiro(TDataSet &par, int parcod, bool inclusao);
    // The register's rules before the party's required fields; raise to refuse the save.
    virtual void ValidarParceiro(TDataSet &, bool /*inclusao*/) {}
    // The same for the role row, before its required fields (only when it is saved).
    virtual void ValidarPapel(TDataSet &, bool /*inclusao*/) {}
    // Inside the save's transaction, after both rows: the rows that hang on the party (child
    // tables, long texts). A new party's code is final here; dependent rows of a new party
    // take it whatever they held (an earlier failed save may have given them a code).
    virtual void GravarDependentes(int /*parcod*/, bool /*inclusao*/) {}
    // After the commit (the saved record is shown again afterwards, also when this raises).
    virtual void AposGravar(int /*parcod*/, bool /*inclusao*/) {}
    // Extra refusals of a delete, after the declared ones.
    virtual void AntesExcluir(int /*parcod*/) {}
    // Inside the delete's transaction, before the role row: the rows that hang on it.
    virtual void ExcluirDependentes(int /*parcod*/) {}
    // After the party and the role row were reopened on a code.
    virtual void AposAbrir(int /*parcod*/) {}
    virtual void AposCancelar() {}

    bool Restaurando() const { return m_restaurando; }

    // A state registration field spelt "isento" in any way is written as "ISENTO" (the save
    // does it for parierg and pariest).
    static void PadronizarIsentoCampo(TCampo &campo);

private:
    struct Retrato {
        EstadoDataSet estadoPar = EstadoDataSet::Inativo;
        EstadoDataSet estadoPapel = EstadoDataSet::Inativo;
        QVariantList par, papel;
    };
    static QVariantList valores(const TDataSet &ds);
    static void escrever(TDataSet &ds, const QVariantList &v);
    void restaurar(const Retrato &r, int codigo);
    void reabrirPapel();
    void aposInserirParceiro();
    void aposEditarParceiro();

    std::vector<std::pair<QString, QString>> m_recusas;
    bool m_restaurando = false;
    bool m_abrindo = false;
    QString m_documentoVerificado;
};
