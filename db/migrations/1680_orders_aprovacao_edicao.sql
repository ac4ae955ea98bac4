-- Editing in the approval window: the discount a representative's category allows on an
-- item (the largest of it, the representative's and the supervisor's, bounds the discount).
alter table cr add column if not exists crdesc numeric(7,2);
