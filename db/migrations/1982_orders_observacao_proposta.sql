-- The order note a company gives the orders filled from a proposal.
alter table conf add column if not exists confpvobsprop text;
