#pragma once
// Who excludes what behind the exclusion dialog ("Confirma Exclusão"): each module registers,
// at start-up, the routine that excludes its document under the caller key its windows hand
// the dialog ("formpv", "formpvbalcao" here; "formpvserv", "formcar", "formcarpv",
// "formlanccx" by the invoicing, loading and cash modules). The dialog links none of them.
#include "framework/core/Excecao.h"

#include <QChar>
#include <QString>
#include <functional>

// The document to exclude, as the calling window has it.
struct DocumentoExclusao {
    int empresa = 0;   // pvempparcod, cxmvempparcod, the loading's company ...
    int codigo = 0;    // pvcod, servcod, carcod, cxmvcod
};

// Excludes the document or throws (Excecao and its kinds carry the message shown).
using FuncaoExclusao = std::function<void(const DocumentoExclusao &documento, int motivo, const QString &observacao, int usuario)>;

struct ManipuladorExclusao {
    QString chave;
    QChar tipoMotivo;       // tme.tmettme of the reasons offered: 'P' orders, 'C' loadings, 'L' cash
    FuncaoExclusao excluir;
};

// Nothing registered under the key: the dialog refuses instead of reporting an exclusion.
class ErroExclusaoSemManipulador : public Excecao {
public:
    using Excecao::Excecao;
};

// Registers (or replaces) the handler of the key (lower-cased).
void RegistrarExclusao(const QString &chave, QChar tipoMotivo, FuncaoExclusao excluir);
void RemoverExclusao(const QString &chave);
// The handler of the key, nullptr when none.
const ManipuladorExclusao *LocalizarExclusao(const QString &chave);
// Runs the key's handler in one transaction (a savepoint inside the caller's): all or
// nothing. Throws ErroExclusaoSemManipulador for a key with no handler, and whatever the
// handler throws.
void ExecutarExclusao(const QString &chave, const DocumentoExclusao &documento, int motivo, const QString &observacao, int usuario);

// The reason lookups of the key: describe (":0" the code) and list ("like :0") SELECTs over
// tme of the key's kind; both empty for a key without a handler.
QString SQLDescricaoMotivo(const QString &chave);
QString SQLListaMotivos(const QString &chave);
